// The key-value stores that outlast a run.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Services.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

// Integers, floats and texts. A key that is absent or holds another type reads as the fallback. The
// changes of a frame reach the disk together at its end.
class Preferences {
public:
    // A damaged file is set aside with one error line, and the store starts empty.
    explicit Preferences(DataFolder& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    // Writes now, if anything has changed.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    DataFolder& folder;
    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
};

inline Preferences& Prefs() { return Service<Preferences>(); }

// Tokens, in an encrypted file that only the owner can read. The key is made at random for each
// installation and lies in a file of its own, so a copy of the one file gives nothing away.
class SecretStore {
public:
    explicit SecretStore(DataFolder& folder);

    // Empty when absent.
    std::string Get(const std::string& name) const;
    // Written at once.
    void Set(const std::string& name, const std::string& secret);

private:
    DataFolder& folder;
    std::string key;
    std::map<std::string, std::string> secrets;
};

}  // namespace Tarvelo
