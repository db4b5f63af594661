/*
 * Settles an offline roll in three steps over one set of counters: the roll is counted, the values
 * to draw from are narrowed, and the drawn value is corrected. The counters carry over from roll
 * to roll, so skipping or repeating a step shifts when the next six falls due.
 */
#include "ludo/turn/DiceRules.h"

#include "engine/base/Random.h"

namespace Tarvelo {

namespace {

constexpr int kSix = 6;
constexpr int nextSixLimitMin = 8;
// Exclusive.
constexpr int nextSixLimitMax = 11;
// The computer goes without a six on its first roll and on every fourth from there.
constexpr int kComputerSixlessEvery = 4;

std::vector<int> ValuesExcept(DiceSet excluded) {
    std::vector<int> values;
    for (int value = 1; value <= kSix; ++value) {
        if (!excluded[value]) values.push_back(value);
    }
    return values;
}

}  // namespace

int Randomizer::GetRandomNumber(const std::vector<int>& values, Random& random) {
    return values.at(random.Range(0, static_cast<int>(values.size())));
}

int Randomizer::GetRandomNumber(int limit, Random& random) { return random.Range(1, limit + 1); }

void SixCounters::DrawLimit(Random& random) {
    sixCounterLimit = random.Range(nextSixLimitMin, nextSixLimitMax);
}

void SixCounters::Begin() {
    ++lastSixCounter;
    ++turnCounter;
}

std::vector<int> SixCounters::Filter(DiceSet blocked, bool isComputer) {
    const DiceSet thirdSix = DiceSet().set(kSix, diceRoll6Counter == 2);
    const DiceSet excluded = blocked | thirdSix;
    // A six that is due but ruled out is put off by one roll: at count 4 and limit 4 the limit
    // becomes 5.
    if (lastSixCounter == sixCounterLimit && excluded[kSix]) ++sixCounterLimit;

    std::vector<int> values = ValuesExcept(excluded);
    // If the board blocks everything, its wishes are dropped, but a third six stays out.
    if (values.empty()) values = ValuesExcept(thirdSix);
    if (isComputer && turnCounter % kComputerSixlessEvery == 0 && values.size() >= 2)
        std::erase(values, kSix);
    return values;
}

int SixCounters::Settle(int drawn, Random& random) {
    int value = drawn;
    // A due six overrides the draw, even if the computer's list had none.
    if (lastSixCounter == sixCounterLimit) {
        DrawLimit(random);
        value = kSix;
    }
    diceRoll6Counter = value == kSix ? diceRoll6Counter + 1 : 0;
    if (diceRoll6Counter >= 3) {
        diceRoll6Counter = 0;
        value = Randomizer::GetRandomNumber(kSix - 1, random);
    }
    if (value == kSix) lastSixCounter = 0;
    return value;
}

}  // namespace Tarvelo
