// The diagnostic log, on standard error. Lines may carry <color=...> and <b> markup; it is removed.
// An error means that something is wrong with the program or its data: a healthy run logs none, and
// tests fail on them. What the outside world may do at any time (no network) is a warning at most.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace Tarvelo::Log {

enum class Level { Debug, Info, Warning, Error };

// Lines below `level` are dropped. The environment variable BRIMVALE_LOG=debug sets the first level.
void SetLevel(Level level);
bool IsEnabled(Level level);
void Write(Level level, std::string_view line);
int ErrorCount();

// While it lives, hands every line of any level to `listener`.
class Tap {
public:
    explicit Tap(std::function<void(Level, const std::string&)> listener);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, const std::string&)> listener;
};

namespace Detail {
void Write(Level level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Detail::Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Detail::Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Detail::Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Detail::Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Tarvelo::Log
