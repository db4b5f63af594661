/*
 * Works out what a seat card shows during an online match, and animates its chat bubble and gift.
 * Little state is kept here: the ring holds its colour and tick time, while the card passes in its
 * remaining seconds and its count of shown misses by reference. CanSendGift is set back to 1 once
 * a gift is taken away.
 */
#include "online/SeatCard.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Curve.h"
#include "engine/base/Strings.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "shell/time/TimeManagement.h"
#include "social/chat/ChatMessageData.h"

namespace Tarvelo::SeatCard {

namespace {

constexpr float kRedBelowSeconds = 5;
constexpr float kTickSeconds = 0.75f;
constexpr int kGiftLimit = 100;
constexpr float kBubbleSeconds = 0.2f;
constexpr float kBubbleHoldSeconds = 3;
constexpr float kBubbleHiddenY = -300;
constexpr float kGiftFlightSeconds = 1;
constexpr float kGiftShowSeconds = 2;
constexpr float kGiftStartShare = 0.3f;

const Curve& BubbleCurve() {
    static const Curve curve{{0, 0, 1.156f}, {0.8f, 0.925f, 1}, {1, 1, 0.375f}};
    return curve;
}

}  // namespace

// The date is used as written, without a change of zone, so `now` must be in the deadline's own
// zone; TurnSecondsLeft passes IST. A deadline already past gives a negative number.
std::optional<float> SecondsUntil(std::string_view deadline, DateTime now) {
    const std::optional<ParsedDate> date = ParseDate(deadline);
    if (!date) return std::nullopt;
    return static_cast<float>(TotalSeconds(date->asWritten - now));
}

std::optional<float> TurnSecondsLeft() {
    return SecondsUntil(GamePlayPrefs::GetTableInit().timestamp,
                        TimeManagement::Instance().GetCurrentTime(TimeStandards::IST));
}

TurnRing::Frame TurnRing::Advance(float& left, float deltaTime) {
    Frame frame;
    left -= deltaTime;
    if (!isRed && left < kRedBelowSeconds) frame.turnsRed = isRed = true;
    // The tick time also grows before the ring is red, so a ring that has run for more than 0.75 s
    // ticks in the very frame it turns red.
    if (isRed && tick > kTickSeconds) {
        tick = 0;
        frame.ticks = true;
    }
    tick += deltaTime;
    return frame;
}

float TurnRing::Fill(float left, float length) {
    constexpr float kSteps = 240;
    if (length <= 0) return 0;
    // Rounding up keeps a last step visible while time is left: 10.05 of 30 s is 80.4 steps and
    // shows as 81 of 240.
    return std::ceil(std::clamp(left / length, 0.0f, 1.0f) * kSteps) / kSteps;
}

float TurnRing::Pulse() const {
    constexpr float kGrowth = 0.06f;
    if (!isRed) return 1;
    // Right after a tick the scale is near 1.06, at 0.375 s it is 1.015, and from 0.75 s on it is
    // 1.
    const float fading = std::max(0.0f, 1 - tick / kTickSeconds);
    return 1 + kGrowth * fading * fading;
}

Misses CountMisses(int missTurn, int& shown) {
    Misses misses{.red = std::clamp(missTurn, 0, kDots)};
    // With missTurn 3 and shown 2, three dots are red, the dot of index 2 pulses and shown becomes
    // 3; a second call with the same count pulses nothing.
    if (misses.red - shown == 1) misses.pulse = shown++;
    return misses;
}

std::optional<int> GiftIdOf(std::string_view text) {
    const std::optional<int> id = ParseNumber<int>(text);
    if (!id || *id < 0 || *id >= kGiftLimit) return std::nullopt;
    return id;
}

bool IsHeard(const ChatMessageData& message, const TableInit& table, bool isPublic, bool arePlayersBuddies) {
    if (!message.isCustomMsg) return true;
    // The index is checked against the player count before aPlayers is read with it. This test
    // precedes the one for public tables, so an open request silences custom texts at private
    // tables too.
    const int opponent = table.GetSequenceId(1);
    if (opponent >= 0 && opponent < table.GetTotalPlayers()) {
        const std::string& opponentId = table.aPlayers[opponent]._userId;
        for (const BuddyUserData& buddy : PlayerDataHandler::GetPlayerBuddyData().buddyList) {
            if (buddy.buddyUserId == opponentId && buddy.requestStatus == 0) return false;
        }
    }
    return !isPublic || arePlayersBuddies;
}

Routine PlayBubble(Node* bubble, Vec2 restingPosition, Vec2 restingSize) {
    const auto place = [&](float heightShare, float yShare) {
        bubble->SetSize({restingSize.x, Lerp(0.0f, restingSize.y, heightShare)});
        bubble->SetPosition({restingPosition.x, Lerp(kBubbleHiddenY, restingPosition.y, yShare)});
    };
    bubble->SetActive(true);
    for (float elapsed = 0; elapsed < kBubbleSeconds;) {
        elapsed += DeltaTime();
        place(BubbleCurve()(elapsed / kBubbleSeconds), elapsed / kBubbleSeconds);
        co_await EndOfFrame();
    }
    co_await Seconds(kBubbleHoldSeconds);
    for (float elapsed = 0; elapsed < kBubbleSeconds;) {
        elapsed += DeltaTime();
        place(1 - BubbleCurve()(elapsed / kBubbleSeconds), 1 - elapsed / kBubbleSeconds);
        co_await EndOfFrame();
    }
    bubble->SetActive(false);
    bubble->SetPosition(restingPosition);
    bubble->SetSize(restingSize);
}

Routine FlyGift(Node* gift, int giftId, Vec2 from, Vec2 to) {
    gift->Set("animId", giftId + 1);
    gift->Set("playing", false);
    // The full size has to be read before the first frame of the flight shrinks the gift.
    const Vec2 full = gift->Size();
    const Vec2 small = full * kGiftStartShare;
    for (float elapsed = 0; elapsed < kGiftFlightSeconds;) {
        elapsed += DeltaTime();
        const float share = Clamp01(elapsed / kGiftFlightSeconds);
        gift->SetWorldPosition(from + (to - from) * share);
        gift->SetSize(small + (full - small) * share);
        co_await EndOfFrame();
    }
    gift->Set("playing", true);
    co_await Seconds(kGiftShowSeconds);
    gift->Destroy();
    GameConstants::CanSendGift.Set(1);
}

void EndGiftFlight(Handle<Node>& gift) {
    // The flag is set only if the gift still existed; one that has played to its end was released
    // by FlyGift.
    if (Node* flight = gift.Get()) {
        flight->Destroy();
        GameConstants::CanSendGift.Set(1);
    }
    gift = {};
}

}  // namespace Tarvelo::SeatCard
