/*
 * Holds named texts whose set of names is fixed by the defaults. The constructor and Override
 * share one line parser, but only the constructor adds names; later access goes through Existing,
 * which throws for an unknown one.
 */
#include "engine/base/Settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

void ForEachSetting(std::string_view text, auto take) {
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
        // Blank and comment lines count too, so the number in the message matches the text.
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw std::invalid_argument(
                fmt::format("Line {} of the settings is not \"name = value\"", number));
        }
        // Only the first '=' separates: "a = b=c" gives the value "b=c".
        take(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
}

auto& Existing(auto& values, std::string_view name) {
    const auto found = values.find(name);
    if (found == values.end()) throw std::invalid_argument(fmt::format("There is no setting \"{}\"", name));
    return found->second;
}

}  // namespace

Settings::Settings(std::string_view defaults) {
    // emplace keeps the first of two equal names; in Override the last one wins.
    ForEachSetting(defaults, [this](auto name, auto value) { values.emplace(name, value); });
}

void Settings::Override(std::string_view text) {
    ForEachSetting(text, [this](auto name, auto value) { Set(name, value); });
}

void Settings::Set(std::string_view name, std::string_view value) { Existing(values, name) = value; }

const std::string& Settings::Get(std::string_view name) const { return Existing(values, name); }

}  // namespace Tarvelo
