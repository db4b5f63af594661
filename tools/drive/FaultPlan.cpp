#include "tools/drive/FaultPlan.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Tarvelo {
namespace {

// The chances, for one message of each passage, of each fault: most messages pass untouched, so that a game
// still gets somewhere, and every kind comes up within a few minutes of play.
struct Chances {
    float delay = 0;
    float lost = 0;
    float refused = 0;
    float garbled = 0;
    float doubled = 0;
};

constexpr Chances ChancesFor(FaultRule::Passage passage) {
    switch (passage) {
        case FaultRule::Request:
            return {.delay = 0.12f, .lost = 0.02f, .refused = 0.02f, .garbled = 0.01f, .doubled = 0.02f};
        case FaultRule::ToServer:
            return {.delay = 0.05f, .lost = 0.002f, .refused = 0.002f, .doubled = 0.005f};
        case FaultRule::ToGame: return {.delay = 0.05f, .lost = 0.003f, .garbled = 0.005f, .doubled = 0.01f};
        case FaultRule::Connect: return {.delay = 0.2f, .refused = 0.05f};
    }
    return {};
}

// On average, the seconds between two drops of the sockets, and between two acts of another player.
constexpr double kMeanSecondsBetweenDrops = 240;
constexpr double kMeanSecondsBetweenActs = 45;

// The longest delay, past the game's time-out for a request.
constexpr double kLongestDelay = 45;

}  // namespace

std::optional<std::string> GarbledFrame(std::string_view frame) {
    constexpr std::string_view kGarbled = "garbled";
    std::string text(frame);
    constexpr std::string_view kPayload = R"("data":")";
    if (const auto start = text.find(kPayload); start != std::string::npos) {
        const auto from = start + kPayload.size();
        return text.replace(from, text.find('"', from) - from, kGarbled);
    }
    // 42["name",arguments...] or 43<id>[arguments...]
    std::size_t from = std::string::npos;
    if (text.starts_with(R"(42[")")) {
        const auto nameEnd = text.find('"', 4);
        if (nameEnd != std::string::npos && nameEnd + 1 < text.size() && text[nameEnd + 1] == ',')
            from = nameEnd + 2;
    } else if (text.starts_with("43")) {
        const auto open = text.find('[');
        if (open != std::string::npos && open + 1 < text.size() && text[open + 1] != ']') from = open + 1;
    }
    const auto close = text.rfind(']');
    if (from == std::string::npos || close == std::string::npos || close <= from) return std::nullopt;
    return text.replace(from, close - from, fmt::format(R"("{}")", kGarbled));
}

const char* NameOf(StrangerAct act) { return kStrangerActNames.at(static_cast<std::size_t>(act)); }

FaultPlan::FaultPlan(std::uint64_t seed) : draws(Random(seed)) {}

Fate FaultPlan::Decide(FaultRule::Passage passage, std::string_view text) {
    Fate fate = Scripted(passage, text).value_or(draws ? Draw(passage) : Fate{});
    // Only a payload can be garbled: the frames of the socket's own upkeep carry none.
    if (passage == FaultRule::ToGame && fate.isGarbled && !GarbledFrame(text)) fate.isGarbled = false;
    if (passage == FaultRule::Connect) {
        if (fate.delay > TimeSpan{}) ++injected["slow connect"];
        if (fate.isRefused) ++injected["refused connect"];
        return fate;
    }
    Count(fate);
    return fate;
}

std::optional<Fate> FaultPlan::Scripted(FaultRule::Passage passage, std::string_view text) {
    const auto rule = std::ranges::find_if(rules, [&](const FaultRule& candidate) {
        return candidate.passage == passage && candidate.count != 0 &&
               text.find(candidate.match) != std::string_view::npos;
    });
    if (rule == rules.end()) return std::nullopt;
    if (rule->count > 0) --rule->count;
    return rule->fate;
}

Fate FaultPlan::Draw(FaultRule::Passage passage) {
    const Chances chances = ChancesFor(passage);
    // One draw picks at most one fault, so that the chances add up as written.
    float roll = draws->Value();
    const auto hits = [&roll](float chance) {
        roll -= chance;
        return roll < 0;
    };
    Fate fate;
    if (hits(chances.lost)) {
        fate.isLost = true;
    } else if (hits(chances.refused)) {
        fate.isRefused = true;
    } else if (hits(chances.garbled)) {
        fate.isGarbled = true;
    } else if (hits(chances.doubled)) {
        fate.isDoubled = true;
    } else if (hits(chances.delay)) {
        fate.delay = DrawDelay();
    }
    return fate;
}

// Most delays last a few frames, some a few seconds, and a few more than the game waits for a reply.
TimeSpan FaultPlan::DrawDelay() {
    const float kind = draws->Value();
    if (kind < 0.7f) return FromSeconds(draws->Between(2.0f / 60, 0.5f));
    if (kind < 0.95f) return FromSeconds(draws->Between(0.5f, 8));
    return FromSeconds(draws->Between(8, kLongestDelay));
}

DateTime FaultPlan::DrawNext(DateTime after, double meanSeconds) {
    // Exponential gaps: a drop or an act is as likely at any moment.
    const double uniform = std::max(1e-6, 1.0 - static_cast<double>(draws->Value()));
    return after + FromSeconds(-std::log(uniform) * meanSeconds);
}

bool FaultPlan::DropsNow(DateTime now) {
    if (!draws) return false;
    if (!nextDrop) nextDrop = DrawNext(now, kMeanSecondsBetweenDrops);
    if (now < *nextDrop) return false;
    nextDrop = DrawNext(now, kMeanSecondsBetweenDrops);
    ++injected["drop"];
    return true;
}

std::optional<StrangerAct> FaultPlan::StrangerActsNow(DateTime now) {
    if (!draws) return std::nullopt;
    if (!nextAct) nextAct = DrawNext(now, kMeanSecondsBetweenActs);
    if (now < *nextAct) return std::nullopt;
    nextAct = DrawNext(now, kMeanSecondsBetweenActs);
    const auto act = static_cast<StrangerAct>(draws->Range(0, static_cast<int>(kStrangerActNames.size())));
    ++injected[fmt::format("push: {}", NameOf(act))];
    return act;
}

void FaultPlan::Count(const Fate& fate) {
    if (fate.delay > FromSeconds(8)) {
        ++injected["long delay"];
    } else if (fate.delay > TimeSpan{}) {
        ++injected["delay"];
    }
    if (fate.isLost) ++injected["lost"];
    if (fate.isRefused) ++injected["refused"];
    if (fate.isGarbled) ++injected["garbled"];
    if (fate.isDoubled) ++injected["doubled"];
}

}  // namespace Tarvelo
