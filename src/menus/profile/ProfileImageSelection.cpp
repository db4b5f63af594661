/*
 * Builds the avatar cells from the icon manager's sprites and keeps the choice in the game
 * controller's temp index rather than in the cells. A click stores the cell's index there, after
 * which the big picture and the outlines are redrawn from it and `avatarChosen` is raised.
 */
#include "menus/profile/ProfileImageSelection.h"

#include "data/IconManager.h"
#include "menus/profile/ProfilePicHandler.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(ImageButton);
REGISTER_COMPONENT(ProfileImageSelection);

namespace {

constexpr const char* kBigPicture = "ProfileImageButton/Mask/UserProfileImage";

int& ChosenAvatar() { return BV::GameController::GetInstance()->tempProfilePicIndex; }

}  // namespace

void ImageButton::OnCreate() {
    // Reads `imageIndex` at the time of the click, since the grid sets it only after the cell has
    // been made.
    Get<Button>().onClick.Add(this, [this] { ChosenAvatar() = imageIndex; });
}

void ImageButton::SetIcon(const Sprite& sprite) { Find<Image>("ImageButton/ImageButton").SetSprite(sprite); }

void ProfileImageSelection::OnCreate() {
    Node& grid = Find("ChooseImageScrollView/Viewport/Content");
    const std::vector<Sprite>& avatars = Root().iconManager->iconSprites;
    // Avatar 0 stands for "none chosen" and is not offered.
    for (int index = 1; index < std::ssize(avatars); ++index) {
        auto& cell = grid.Instantiate("menus/profile/AvatarHolder").Get<ImageButton>();
        cell.imageIndex = index;
        cell.SetIcon(avatars[index]);
        // OnClickSelectedAvatar reads the index that the cell's own click handler stores, so it
        // relies on that handler having run first.
        ButtonAnimation::Wrap(this, cell.Get<Button>(), &ProfileImageSelection::OnClickSelectedAvatar);
        cells.push_back(&cell);
    }
}

void ProfileImageSelection::LoadCurrentProfileImage() {
    auto& picture = Find<Image>(kBigPicture);
    // The avatar goes in first, so that something is shown if the player's own picture has yet to
    // be downloaded or never comes.
    picture.SetSprite(Root().iconManager->Avatar(ChosenAvatar()));
    ProfilePicHandler::ShowOwnPicture(picture);
}

void ProfileImageSelection::MarkChoice() {
    // With index 0 no cell is outlined, because the cells start at 1.
    for (ImageButton* cell : cells) cell->GetNode().Set("outlined", cell->imageIndex == ChosenAvatar());
}

void ProfileImageSelection::OnClickSelectedAvatar() {
    Find<Image>(kBigPicture).SetSprite(Root().iconManager->Avatar(ChosenAvatar()));
    MarkChoice();
    avatarChosen();
}

}  // namespace Tarvelo
