/*
 * Carries a turn from the choice of die to the handing over of the result. In a local match
 * DecideDiceRoll looks for the end, then enables the die of the token in `turn`; a computer's
 * token rolls at once, others wait for RollDice to be called. RollDice fixes the number before
 * PlayAnimation shows it, and the animation's end informs diceRollHandler and advances the turn.
 * Online, DecideDiceRoll and DecideTurn do nothing, and the number is the one stored in DevMode.
 */
#include "snl/board/DiceController.h"

#include "engine/base/Random.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DevMode.h"
#include "snl/board/TokenController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(DiceController);

using namespace SNLConstants;

namespace {

constexpr int kRollingFrames = 8;
constexpr float kFrameSeconds = 0.05f;
constexpr float kArrowSpeed = 12;
constexpr float kArrowDistance = 25;
constexpr Color kOwnTurnTint = Color::FromBytes(39, 174, 255);
constexpr Color kOtherTurnTint = Color::FromBytes(236, 28, 35);

// The faces follow the 8 tumbling frames: a 4 is frame 11. A value outside 1 to 6, such as the 0
// before the first roll, shows the same frame as a 1.
int FaceFrame(int value) { return kRollingFrames + (value >= 1 && value <= MaxDiceRoll ? value - 1 : 0); }

}  // namespace

BoardController& DiceController::Board() const { return Get<BoardController>(); }

void DiceController::OnCreate() {
    bodySprites = Resources::Sprites("Dice/dicevalueAnim");
    dotSprites = Resources::Sprites("Dice/dicevalueAnimWhiteDots");
}

// Keeps the arrow hidden at the next EnableDie, which clears the flag itself.
void DiceController::OnEnable() { isFirstTime = true; }

void DiceController::OnDisable() {
    // EnableDie works on the current die, and there is none until SetDice has been called.
    if (!dice.empty()) EnableDie(false, true, false);
    DevMode::Run().diceRoll = 0;
}

void DiceController::SetDice(std::vector<SeatDie> seats) {
    dice = std::move(seats);
    roll = 0;
    for (const SeatDie& die : dice) {
        ShowFrame(die, FaceFrame(roll));
        die.body->SetActive(false);
        die.arrow->SetActive(false);
    }
    SetDie(0);
}

void DiceController::SetDie(int seat) {
    currentSeat = seat;
    EnableDie(true, true, false);
}

void DiceController::EnableDie(bool enabled, bool enableArrow, bool enableDice) {
    const SeatDie& die = Current();
    die.body->SetActive(enabled || enableDice);
    die.arrow->SetActive(enabled && enableArrow && !isFirstTime);
    isFirstTime = false;
    die.button->SetEnabled(enabled);
    // Only one routine may move an arrow, and each keeps to the die that was current when it
    // started, so a change of die needs a new one.
    arrowRoutine.Stop();
    if (enabled) arrowRoutine = StartRoutine(AnimateArrow());

    if (IsServerGame()) {
        die.body->SetColor(enabled ? kOwnTurnTint : kOtherTurnTint);
        GetInParents<InGameUi>().ui2pMp().ChangeDicePos();
    } else if (die.button->IsInteractable() &&
               die.button->GetNode().IsWithin(Service<Selection>().TopScreen())) {
        // A turn that comes under a pushed popup leaves the focus on the popup, which hands it back as it
        // closes.
        die.button->Select();
    }
}

Routine DiceController::AnimateArrow() {
    Node& arrow = *Current().arrow;
    const Node& anchor = *Current().arrowAnchor;
    for (float time = 0;; time += DeltaTime()) {
        // Swings 25 to either side of the anchor, about twice a second, until the routine is
        // stopped.
        arrow.SetPosition(anchor.Position() + Vec2{kArrowDistance * std::sin(time * kArrowSpeed), 0});
        co_await NextFrame();
    }
}

void DiceController::ShowFrame(const SeatDie& die, int frame) const {
    die.body->SetSprite(bodySprites.at(frame));
    die.dots->SetSprite(dotSprites.at(frame));
}

void DiceController::RollDice() {
    // After a pause the player can be quicker than the board, which must not start a turn under this roll.
    Board().CancelNextTurn();
    diceRolled();
    // Disabled before the animation starts, so that a second press cannot begin another roll
    // during it.
    Current().button->SetEnabled(false);
    Current().arrow->SetActive(false);
    arrowRoutine.Stop();
    roll = DrawRoll();
    if (IsServerGame()) Find<SNLSocketWrapper>("..").EmitThrowDice();
    StartRoutine(PlayAnimation());
}

int DiceController::DrawRoll() const {
    // A forced number also wins over the rule for entering. Online it is returned even when it is
    // 0, so no random number is ever used there.
    if (const int forced = DevMode::Run().diceRoll; forced != 0 || IsServerGame()) return forced;
    const int drawn = Service<Random>().Range(1, MaxDiceRoll + 1);
    // A token that is due to enter gets a 1 whatever was drawn.
    return Board().turn->IsDueToEnter() ? 1 : drawn;
}

Routine DiceController::PlayAnimation() {
    Sounds().PlaySFX(Sound::DICE_ROLL);
    for (int frame = 0; frame < kRollingFrames; ++frame) {
        ShowFrame(Current(), frame);
        co_await Seconds(kFrameSeconds);
    }
    for (const SeatDie& die : dice) ShowFrame(die, FaceFrame(roll));
    // The handlers must run before DecideTurn, while `turn` still names the token that rolled.
    diceRollHandler(roll, Board().turn->tokenId);
    DecideTurn();
    Board().CheckBoxSharing();
}

void DiceController::DecideTurn() {
    if (IsServerGame()) return;
    BoardController& board = Board();
    // Needs the tokens in ascending order of id. With 0, 2 and 3 in play, 0 is followed by 2, and
    // 3 finds no higher id and passes the turn to the front. This also works from a token that has
    // just left the list.
    const auto next =
        std::ranges::upper_bound(board.tokens, board.turn->tokenId, {}, &TokenController::tokenId);
    board.turn = next == board.tokens.end() ? board.tokens.front() : *next;
}

void DiceController::DecideDiceRoll() {
    if (IsServerGame()) return;
    // Switches off the old die while it is still the current one; SetDie below only enables the
    // new one.
    EnableDie(false, true, false);
    // A local match ends with its first finisher, and so does one of two players.
    if (std::ssize(Board().tokens) < GetPlayerCount()) {
        ClearEvents();
        return GetInParents<InGameUi>().ShowResultScreen();
    }

    TokenController& token = *Board().turn;
    Log::Debug("<color=#fff><b>DiceId: </b></color>{0}", token.diceId);
    SetDie(token.diceId);
    if (IsMode(GameMode::local)) {
        token.ToggleRing(true);
    } else if (token.tokenId != BoardController::playerToken) {
        // The computer needs no press. The player's own token gets past both branches, and its
        // enabled button waits.
        RollDice();
    }
}

void DiceController::ResetDiceUI() {
    Log::Debug("Roll: {0}", roll);
    // A roll that Halt cut short leaves a tumbling frame on view; this puts the face of the last
    // number drawn in its place.
    if (!dice.empty()) ShowFrame(Current(), FaceFrame(roll));
}

void DiceController::ClearEvents() {
    diceRollHandler.Clear();
    diceRolled.Clear();
}

}  // namespace Tarvelo::SNL
