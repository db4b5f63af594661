// Options of the form "--name" and "--name VALUE".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Tarvelo {

class CommandLine {
public:
    // Throws std::invalid_argument for an unknown option or a missing value.
    CommandLine(int argc, char** argv, const std::set<std::string>& flags,
                const std::set<std::string>& withValues);

    bool Has(const std::string& name) const { return given.contains(name); }
    std::optional<std::string> Value(const std::string& name) const;

private:
    std::map<std::string, std::string> given;
};

}  // namespace Tarvelo
