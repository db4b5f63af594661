// A stored preference with its key and default, declared once and used by name:
// PlayerConstants::LCWToAdd.Add(1). Each use goes straight to the store.
#pragma once

#include "engine/storage/Preferences.h"

namespace Tarvelo {

struct IntPref {
    const char* key;
    int fallback = 0;

    int Get() const { return Prefs().GetInt(key, fallback); }
    void Set(int value) const { Prefs().SetInt(key, value); }
    void Add(int change) const { Set(Get() + change); }
};

// On exactly when 1 is stored; on when absent.
struct SwitchPref {
    const char* key;

    bool Get() const { return Prefs().GetInt(key, 1) == 1; }
    void Set(bool on) const { Prefs().SetInt(key, on ? 1 : 0); }
};

struct TextPref {
    const char* key;
    const char* fallback = "";

    std::string Get() const { return Prefs().GetString(key, fallback); }
    void Set(std::string value) const { Prefs().SetString(key, std::move(value)); }
};

}  // namespace Tarvelo
