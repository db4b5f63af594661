// Whole records kept on the device, each enciphered in a file of its own under "SavedData".
#pragma once

#include <filesystem>
#include <typeinfo>
#include "engine/base/Record.h"

namespace Tarvelo {

class Settings;

namespace PlayerPrefsPlus {

template <class T>
struct Loaded {
    // Empty when the file is missing, corrupt or holds another type.
    std::optional<T> object;
    bool isCorrupt = false;
};

// An empty name means "default". Nothing for a name with a separator or "..", which every function
// here refuses.
std::optional<std::filesystem::path> GetPath(std::string_view fileName);
void DeleteKey(std::string_view fileName);

// Throws std::invalid_argument, with a message for the user, unless storage.fileKey has 32 digits.
void CheckFileKey(const Settings& settings);
std::optional<std::string> Encrypt(std::string_view bytes);
std::optional<std::string> Decrypt(std::string_view bytes);

bool WriteFile(std::string_view fileName, std::string_view type, std::string_view json);
Loaded<std::string> ReadFile(std::string_view fileName, std::string_view type);

// On failure the old file stays, `callback` is not called and the result is false.
template <class T>
bool SetFile(std::string_view fileName, const T& object, const std::function<void()>& callback = {}) {
    if (!WriteFile(fileName, typeid(T).name(), ToJson(object))) return false;
    if (callback) callback();
    return true;
}

template <class T>
Loaded<T> GetFile(std::string_view fileName) {
    const Loaded<std::string> json = ReadFile(fileName, typeid(T).name());
    return {json.object ? FromJson<T>(*json.object) : std::nullopt, json.isCorrupt};
}

}  // namespace PlayerPrefsPlus

}  // namespace Tarvelo
