/*
 * Turns a type name and JSON text into one enciphered file and back. Writing puts the type on a
 * first line, enciphers the whole with the key from the settings and hands it to the data folder.
 * Reading takes the same steps in reverse and gives the JSON only if that first line matches, so a
 * file can be read back only under the key and the type that wrote it.
 */
#include "data/prefs/PlayerPrefsPlus.h"

#include <algorithm>

#include "engine/base/Crypto.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/core/Services.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

namespace PlayerPrefsPlus {
namespace {

// Empty for a refused name, which the data folder then refuses in turn.
std::string RelativePath(std::string_view fileName) {
    if (fileName.empty()) fileName = "default";
    return IsSafeFileName(fileName) ? fmt::format("SavedData/{}.vmp", fileName) : "";
}

constexpr const char* kKeySetting = "storage.fileKey";
constexpr std::size_t kKeyDigits = 32;

const std::string& Key() { return Service<Settings>().Get(kKeySetting); }

bool IsUsableKey(std::string_view key) {
    // Decimal digits only: 32 characters with a letter among them are refused.
    return key.size() == kKeyDigits && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CheckFileKey(const Settings& settings) {
    if (!IsUsableKey(settings.Get(kKeySetting)))
        throw std::invalid_argument(
            fmt::format("The setting {} must have {} digits", kKeySetting, kKeyDigits));
}

std::optional<std::filesystem::path> GetPath(std::string_view fileName) {
    auto path = Service<DataFolder>().PathOf(RelativePath(fileName));
    std::error_code error;
    // A folder that cannot be made is at most logged; the path is returned all the same.
    if (path) error = MakeOwnFolders(path->parent_path());
    if (error == std::errc::permission_denied) Log::Error("Directory could not be created, Access Denied!");
    return path;
}

void DeleteKey(std::string_view fileName) { Service<DataFolder>().Remove(RelativePath(fileName)); }

std::optional<std::string> Encrypt(std::string_view bytes) { return Crypto::EncryptEcb(bytes, Key()); }
std::optional<std::string> Decrypt(std::string_view bytes) { return Crypto::DecryptEcb(bytes, Key()); }

bool WriteFile(std::string_view fileName, std::string_view type, std::string_view json) {
    const std::optional<std::string> bytes = Encrypt(fmt::format("{}\n{}", type, json));
    if (!bytes) Log::Error("The setting {} must have {} digits", kKeySetting, kKeyDigits);
    // When enciphering fails, the data folder is not reached and the previous file stays as it
    // was.
    return bytes && Service<DataFolder>().Write(RelativePath(fileName), *bytes);
}

Loaded<std::string> ReadFile(std::string_view fileName, std::string_view type) {
    const std::optional<std::string> bytes = Service<DataFolder>().Read(RelativePath(fileName));
    if (!bytes) return {};
    const std::optional<std::string> plain = Decrypt(*bytes);
    if (!plain) {
        Log::Error("File is corrupt.");
        return {.isCorrupt = true};
    }
    // The line break is part of the heading, so that type "Ab" does not match a file of type
    // "Abc". The templates pass typeid(T).name(), so after a stored type is renamed its old files
    // give no object, without being marked corrupt.
    const std::string heading = fmt::format("{}\n", type);
    if (!plain->starts_with(heading)) return {};
    return {plain->substr(heading.size())};
}

}  // namespace PlayerPrefsPlus

}  // namespace Tarvelo
