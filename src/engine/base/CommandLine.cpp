/*
 * Checks the arguments against the two sets of known names and keeps them in a map for lookup.
 */
#include "engine/base/CommandLine.h"

#include <stdexcept>

namespace Tarvelo {

CommandLine::CommandLine(int argc, char** argv, const std::set<std::string>& flags,
                         const std::set<std::string>& withValues) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const bool takesValue = withValues.contains(name);
        if (!takesValue && !flags.contains(name))
            throw std::invalid_argument("Unknown option " + name + "; try --help");
        // The next argument is taken as the value whatever it looks like, even another option's
        // name. If an option is repeated, its last value wins.
        if (takesValue && ++i == argc) throw std::invalid_argument(name + " needs a value");
        given[name] = takesValue ? argv[i] : "";
    }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    return Has(name) ? std::optional(given.at(name)) : std::nullopt;
}

}  // namespace Tarvelo
