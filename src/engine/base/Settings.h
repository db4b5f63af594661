// Addresses, keys, mailboxes and the version: lines of "name = value", as in assets/settings.conf.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tarvelo {

class Settings {
public:
    // `defaults` decides which names exist. Every function throws std::invalid_argument, with a message
    // for the user, on a malformed line or an unknown name.
    explicit Settings(std::string_view defaults);

    void Override(std::string_view text);
    void Set(std::string_view name, std::string_view value);
    const std::string& Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Tarvelo
