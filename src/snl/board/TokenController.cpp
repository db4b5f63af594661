/*
 * Moves one token from home to the last box in answer to the dice. A roll enters through
 * OnDiceRoll and either puts the token on the first box, starts a walk or just passes the turn. A
 * walk ends in CheckWarps, which may start a climb or a slide, and Arrive closes the move. All of
 * them share boxId and targetBoxId: while the two differ, the token counts as moving and takes no
 * roll.
 */
#include "snl/board/TokenController.h"

#include "engine/base/Random.h"
#include "shell/Shell.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/BoardRules.h"
#include "snl/board/DiceController.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(TokenController);

using namespace SNLConstants;

namespace {

constexpr int kEnteringRoll = 1;
// Units per second, scaled by the frame time: a frame of 0.02 seconds brings the token at most 13
// units nearer.
constexpr float kSpeed = 650;
constexpr float kJumpPower = 5;
constexpr float kHopCloseEnough = 0.05f;
constexpr float kSlideCloseEnough = 0.2f;
constexpr float kPawnMinScale = 0.8f;

}  // namespace

void TokenController::Init(BoardController& itsBoard, int id) {
    board = &itsBoard;
    tokenId = id;
    diceId = SeatOfToken(id);
    // The upper bound is excluded, so 1 to 7 misses make the token due to enter.
    maxFailedRolls = Service<Random>().Range(1, 8);
    GetNode().SetName(fmt::format("Token{}", id + 1));
    GetNode().Set("tokenId", id);
    GetNode().SetScale(TokenHomeScale);
    board->Dice().diceRollHandler.Add(this, &TokenController::OnDiceRoll);
}

Vec2 TokenController::PlaceOn(int box) const {
    return BoxPosition(box) - Vec2{0, 0.25f * GetNode().Size().y};
}

void TokenController::OnDiceRoll(int roll, int id) {
    // One move at a time: a throw heard twice online rolls the die twice, and two walks at once would
    // count the boxes twice over.
    if (id != tokenId || IsMoving()) return;
    ToggleRing(false);
    IsOnBoard() ? HandleDiceRollOnBoard(roll) : HandleDiceRoll(roll);
}

void TokenController::HandleDiceRoll(int roll) {
    if (roll == kEnteringRoll) return Arrive(1);
    ++failedRollCounter;
    board->ScheduleNextTurn();
}

void TokenController::HandleDiceRollOnBoard(int roll) {
    // The last box needs an exact roll: two boxes short of it, a 3 only passes the turn.
    if (roll < 1 || roll > BoardSize - boxId) return board->ScheduleNextTurn();
    StartRoutine(MoveTokenNormal(boxId + roll));
}

// From box 4 to target 7 it hops to 5, 6 and 7, raising boxId only after each landing. The ids
// agree again when the loop ends.
Routine TokenController::MoveTokenNormal(int targetBox) {
    SetOff(targetBox);
    while (boxId < targetBox) {
        Sounds().PlaySFX(Sound::PAWN_MOVE);
        co_await HopTo(PlaceOn(boxId + 1), kJumpPower);
        ++boxId;
    }
    if (boxId == BoardSize) Finish();
    CheckWarps();
}

Routine TokenController::MoveTokenWarp(int endBox) {
    Sounds().PlaySFX(LadderSound(boxId, endBox));
    SetOff(endBox);
    const Vec2 start = GetNode().Position();
    const int steps = ClimbSteps(Distance(start, PlaceOn(endBox)));
    // The points are measured from the stored start because the node itself moves: four steps lie
    // at 1/4, 1/2, 3/4 and the end.
    for (int step = 1; step <= steps; ++step) {
        co_await HopTo(Lerp(start, PlaceOn(endBox), static_cast<float>(step) / steps), 0);
    }
    Arrive(endBox);
}

// Takes the snake by value, so the routine owns the waypoints for as many frames as the slide
// lasts.
Routine TokenController::MoveOnSnake(WarpBox snake) {
    Sounds().PlaySFX(Sound::SNAKE_BITE);
    SetOff(snake.endBoxId);
    Node& node = GetNode();
    for (const Vec2 waypoint : snake.waypoints) {
        while (Distance(node.Position(), waypoint) >= kSlideCloseEnough) {
            node.SetPosition(MoveTowards(node.Position(), waypoint, DeltaTime() * kSpeed));
            co_await NextFrame();
        }
    }
    Arrive(snake.endBoxId);
}

Routine TokenController::HopTo(Vec2 destination, float jumpPower) {
    Node& node = GetNode();
    float scaleDelta = PAWN_SCALE_DELTA;
    for (float timer = 0; Distance(node.Position(), destination) >= kHopCloseEnough;) {
        timer += DeltaTime();
        if (timer > 1) timer = 0;
        const Vec2 lift{0, std::sin(timer * 10) * jumpPower};
        node.SetPosition(MoveTowards(node.Position() + lift, destination, DeltaTime() * kSpeed));
        ScalePawn(scaleDelta);
        co_await NextFrame();
    }
    node.SetScale(1);
}

// Stretches on the way up and squats on the way down.
void TokenController::ScalePawn(float& scaleDelta) {
    // The caller keeps scaleDelta, so its sign survives between frames. Once the height has
    // dropped below 0.8 it stays there until HopTo restores 1.
    const Vec2 scale = GetNode().Scale();
    if (scale.y > PAWN_MAX_SCALE) scaleDelta = -scaleDelta;
    if (scale.y >= kPawnMinScale) GetNode().SetScale({scale.x, scale.y + scaleDelta});
}

void TokenController::SetOff(int targetBox) {
    targetBoxId = targetBox;
    GetNode().SetScale(1);
    GetNode().SetAsLastSibling();
}

void TokenController::PutOn(int box) {
    boxId = targetBoxId = box;
    GetNode().SetParent(board->GetNode());
    GetNode().SetPosition(PlaceOn(box));
    GetNode().SetScale(1);
    // Online the server says who has finished, and may yet put the token somewhere else.
    if (box == BoardSize && !IsServerGame()) Finish();
}

void TokenController::CheckWarps() {
    const WarpBox* warp = board->WarpAt(boxId);
    if (!warp) return Arrive(boxId);
    StartRoutine(warp->warpType() == WarpType::Snake ? MoveOnSnake(*warp) : MoveTokenWarp(warp->endBoxId));
}

void TokenController::Arrive(int box) {
    PutOn(box);
    board->CheckBoxSharing();
    board->ScheduleNextTurn();
}

void TokenController::Teleport(int box, bool shouldCheckWarpInvoke) {
    if (box < 1 || box > BoardSize) return;
    // A walk left running would go on raising boxId from the new box.
    StopAllRoutines();
    // With a ladder from 4 to 14, a quiet teleport to 4 lands on 14 directly and schedules no
    // turn. The visible kind lands on 4, and the climb then ends in Arrive, which does.
    const WarpBox* skipped = shouldCheckWarpInvoke ? nullptr : board->WarpAt(box);
    PutOn(skipped ? skipped->endBoxId : box);
    if (shouldCheckWarpInvoke) CheckWarps();
    board->CheckBoxSharing();
}

void TokenController::Finish() {
    UserSNL& user = Run().users[tokenId];
    // Offline a walk onto the last box gets here twice, from MoveTokenNormal and from PutOn; the
    // rank already given stops the second call.
    if (user.winRank > 0) return;
    board->RemoveToken(*this);
    Sounds().PlaySFX(Sound::PAWN_REACH_HOME);
    // Counted after the removal: of four players the first to finish leaves three tokens and gets
    // rank 1, the next leaves two and gets rank 2.
    user.winRank = GetPlayerCount() - static_cast<int>(board->tokens.size());
    Log::Debug("{} won", GetNode().Name());
    if (tokenId == BoardController::playerToken) Run().PlayerWon = true;
}

}  // namespace Tarvelo::SNL
