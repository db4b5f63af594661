/*
 * Both stores load their file once, in the constructor, and answer from memory afterwards.
 * Preferences only notes that something changed and leaves the writing to Save, while SecretStore
 * encrypts and rewrites its whole file on each changed secret. They hold the DataFolder by
 * reference, so it must outlive them.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Tarvelo {
namespace {

constexpr const char* kPreferencesFile = "preferences.json";
constexpr const char* kDamagedFile = "preferences.damaged";
constexpr const char* kSecretsFile = "secrets.bin";
constexpr const char* kKeyFile = "secrets.key";
constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kVectorLength = 16;

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder(folder) {
    const std::optional<std::string> text = folder.Read(kPreferencesFile);
    if (!text) return;
    const std::optional<Json> stored = ParseJson(*text);
    if (!stored || !stored->is_object()) {
        Log::Error("{} is damaged. It is kept as {}, and the game starts afresh.", kPreferencesFile,
                   kDamagedFile);
        folder.Write(kDamagedFile, *text);
        // Makes the next Save replace the damaged file even if no value was set, or the next start
        // would report it again.
        isChanged = true;
        return;
    }
    for (const auto& [key, value] : stored->items()) {
        // The JSON form picks the type: 3 loads as int and 3.0 as float, and Get never converts
        // between them. Other kinds, such as true or null, are skipped and so missing from the
        // next file written.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so without isNew, setting an absent key to 0 would pass
    // for no change.
    isChanged = isChanged || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    // erase() stands first so that an earlier change cannot short-circuit it.
    isChanged = values.erase(std::string(key)) > 0 || isChanged;
}

void Preferences::Save() {
    if (!std::exchange(isChanged, false)) return;
    Json stored = Json::object();
    for (const auto& [key, value] : values)
        stored[key] = std::visit([](const auto& v) { return Json(v); }, value);
    folder.Write(kPreferencesFile, JsonText(stored, true));
}

SecretStore::SecretStore(DataFolder& folder) : folder(folder), key(folder.Read(kKeyFile).value_or("")) {
    const std::optional<std::string> sealed = folder.Read(kSecretsFile);
    if (!sealed) return;
    const std::string_view bytes = *sealed;
    // substr shortens the vector for a file of fewer bytes. Starting the rest at vector.size(),
    // not kVectorLength, keeps the second substr from throwing.
    const std::string_view vector = bytes.substr(0, kVectorLength);
    const auto stored = ParseJson(Crypto::DecryptCbc(bytes.substr(vector.size()), key, vector).value_or(""));
    if (!stored || !stored->is_object()) {
        Log::Error("{} is damaged. The player will be logged in anew.", kSecretsFile);
        folder.Remove(kSecretsFile);
        return;
    }
    for (const auto& [name, secret] : stored->items()) Records::Read(secret, secrets[name]);
}

std::string SecretStore::Get(const std::string& name) const {
    const auto found = secrets.find(name);
    return found == secrets.end() ? "" : found->second;
}

void SecretStore::Set(const std::string& name, const std::string& secret) {
    if (Get(name) == secret) return;
    secrets[name] = secret;
    // The key must be on disk before anything is encrypted with it, or the next start could not
    // read the secrets. If saving it fails, the secret lasts only in memory.
    if (key.size() != kKeyLength) {
        const std::string fresh = Crypto::SecureRandom(kKeyLength);
        if (!folder.Write(kKeyFile, fresh)) return;
        key = fresh;
    }
    // A new vector for each write keeps equal contents from encrypting alike. The constructor
    // expects it in front.
    const std::string vector = Crypto::SecureRandom(kVectorLength);
    folder.Write(kSecretsFile, vector + Crypto::EncryptCbc(JsonText(secrets), key, vector).value());
}

}  // namespace Tarvelo
