/*
 * Arranges pawns that share a cell and sorts all pawns for drawing. Both layouts take their group
 * from PawnDepthHandler's children, so the order of the last sort decides who stands where.
 * UpdatePosition sets scale and position, while UpdatePositionOnActivation only shifts positions.
 */
#include "ludo/pawn/PawnPositioner.h"

#include <algorithm>

namespace Tarvelo {

REGISTER_COMPONENT(PawnPositioner);
REGISTER_COMPONENT(PawnDepthHandler);

namespace {

// By the size of the group less one; larger groups take the last.
constexpr std::array scaleOffset{1.0f, 0.75f, 0.65f, 0.55f, 0.5f};
constexpr float kCrowdedHomeScale = scaleOffset[3];

// How far member `index` of a group stands from the cell's point.
float SpreadOf(std::size_t index, std::size_t count) {
    constexpr float kWidth = 72 * 0.42f;
    // The width is 30.24, so two pawns stand at -7.56 and 7.56, and three at -7.56, 2.52 and 12.6.
    return count < 2 ? 0 : index * kWidth / count - kWidth / 4;
}

// Compares the cell with a neighbour on the route. It looks back if the previous cell is in line
// with this one, and ahead at the start or after a diagonal step. The pawn must not be in base,
// where its index is no place on the path.
bool RunsSideways(const Pawn& pawn) {
    const std::vector<Vec2>& path = pawn.user->path;
    const int index = pawn.currCell;
    const Vec2 here = path[index];
    const bool looksBack = index == pawn.user->HomeIndex() ||
                           (index > 0 && (path[index - 1].x == here.x || path[index - 1].y == here.y));
    return path[looksBack ? index - 1 : index + 1].y == here.y;
}

// Differences below one unit do not count, so this is no strict weak order.
bool IsDrawnAfter(const Pawn& a, const Pawn& b) {
    const Vec2 between = a.GetNode().Position() - b.GetNode().Position();
    // The cast drops fractions, so 0.9 counts as the same row; a pawn 40 units lower gives 40 and
    // is drawn later.
    const int rows = static_cast<int>(-between.y);
    return (rows != 0 ? rows : static_cast<int>(between.x)) > 0;
}

}  // namespace

std::vector<Pawn*> PawnPositioner::PawnsOfCell() const {
    std::vector<Pawn*> group;
    for (Pawn* other : InGame().pawnDepthHandler->children) {
        if (!other->IsInBase() && other->cellId == pawn->cellId) group.push_back(other);
    }
    return group;
}

void PawnPositioner::UpdatePosition() const {
    std::vector<Pawn*> group = PawnsOfCell();
    // Walking and captured pawns are placed by their own routines, and the layout must not pull
    // them back.
    std::erase_if(group, [](const Pawn* member) {
        return member->state == PawnState::KILLED || member->state == PawnState::MOVING;
    });
    // The loop below does not reach such a pawn, so a scale left from a shared cell is undone
    // here.
    if (pawn->state == PawnState::MOVING || pawn->IsInBase()) GetNode().SetScale(1);

    const bool isCrowded = std::ssize(InGame().activeUsers) > InGameConstants::FOUR_PLAYERS;
    for (std::size_t i = 0; i < group.size(); ++i) {
        Node& node = group[i]->GetNode();
        const bool isInSmallHome = isCrowded && group[i]->state == PawnState::HOME;
        // Three pawns get 0.65, and six or more get 0.5 like five.
        node.SetScale(isInSmallHome ? kCrowdedHomeScale
                                    : scaleOffset[std::min(group.size(), scaleOffset.size()) - 1]);
        node.SetPosition(group[i]->Spot() + Vec2{SpreadOf(i, group.size()), 0});
    }
}

void PawnPositioner::UpdatePositionOnActivation() const {
    std::vector<Pawn*> group = PawnsOfCell();
    // Stable, so pawns keep their draw order within each half.
    std::stable_partition(group.begin(), group.end(),
                          [this](const Pawn* member) { return member->user == pawn->user; });
    for (std::size_t i = 0; i < group.size(); ++i) {
        const float spread = SpreadOf(i, group.size());
        // Each member goes by its own route, so seats that cross a cell in different directions
        // are offset along different axes.
        const Vec2 offset = RunsSideways(*group[i]) ? Vec2{0, -spread} : Vec2{spread, 0};
        group[i]->GetNode().SetPosition(group[i]->Spot() + offset);
    }
}

// An insertion sort, because the library's may run out of bounds with such an order.
void PawnDepthHandler::UpdatedSiblingsIndex() {
    for (std::size_t sorted = 1; sorted < children.size(); ++sorted) {
        for (std::size_t i = sorted; i > 0 && IsDrawnAfter(*children[i - 1], *children[i]); --i)
            std::swap(children[i - 1], children[i]);
    }
    int index = 0;
    for (Pawn* pawn : children) {
        // Inactive pawns use up no index, which leaves the active ones numbered without gaps.
        if (pawn->IsActive()) pawn->GetNode().SetSiblingIndex(index++);
    }
}

}  // namespace Tarvelo
