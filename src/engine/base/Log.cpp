/*
 * Strips markup from each line, prints it if its level suffices, and hands it to the registered
 * taps. Everything works on one State, built at first use, whose mutex Write holds while it prints
 * and calls the listeners. The formatting templates pass through Detail::Write, which asks
 * IsEnabled first to spare the formatting of lines nobody wants.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace Tarvelo::Log {
namespace {

Level FirstLevel() {
    const char* wanted = std::getenv("BRIMVALE_LOG");
    return wanted && std::string_view(wanted) == "debug" ? Level::Debug : Level::Info;
}

// Libraries log from their own threads, so this is the one piece of state that is locked.
struct State {
    State() {
        logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        // The logger itself lets every line through, so that State::level alone decides.
        logger.set_level(spdlog::level::debug);
    }
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::atomic<Level> level = FirstLevel();
    std::atomic<int> errors = 0;
    // Recursive because Write calls listeners with the lock held, and a listener may call back
    // into the log.
    std::recursive_mutex mutex;
    std::vector<Tap*> taps;
};

State& Shared() {
    static State state;
    return state;
}

std::string WithoutMarkup(std::string_view line) {
    std::string text(line);
    for (std::string_view tag : {"<color=", "</color>", "<b>", "</b>"}) {
        // The search resumes where a tag was cut out: "<color=red>Hi</color>" becomes "Hi". A tag
        // without a closing '>' stays.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            const auto end = text.find('>', at);
            if (end == std::string::npos) break;
            text.erase(at, end - at + 1);
        }
    }
    return text;
}

}  // namespace

void SetLevel(Level level) { Shared().level = level; }
int ErrorCount() { return Shared().errors; }

bool IsEnabled(Level level) {
    const std::scoped_lock lock(Shared().mutex);
    // Taps receive lines of any level, so with one registered even lines below the level must be
    // formatted. Write compares the level again before printing.
    return level >= Shared().level || !Shared().taps.empty();
}

void Write(Level level, std::string_view line) {
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                            spdlog::level::warn, spdlog::level::err};
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    const std::string text = WithoutMarkup(line);
    if (level == Level::Error) ++state.errors;
    if (level >= state.level) state.logger.log(kLevels[static_cast<int>(level)], text);
    for (Tap* tap : state.taps) tap->listener(level, text);
}

void Detail::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (IsEnabled(level)) Log::Write(level, fmt::vformat(format, args));
}

Tap::Tap(std::function<void(Level, const std::string&)> listener) : listener(std::move(listener)) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().taps.push_back(this);
}

Tap::~Tap() {
    // Waits for a Write on another thread to finish, so the listener is no longer running there
    // when it is destroyed.
    const std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().taps, this);
}

}  // namespace Tarvelo::Log
