// The avatar grid of the profile editor, and the big picture that shows the choice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

// One cell. A click makes its avatar the Ludo controller's `tempProfilePicIndex`.
class ImageButton final : public Component {
public:
    int imageIndex = 0;

    void SetIcon(const Sprite& sprite);

private:
    void OnCreate() override;
};

class ProfileImageSelection final : public Component {
public:
    Event<> avatarChosen;

    // Shows the player's own picture, which may be a downloaded one.
    void LoadCurrentProfileImage();

private:
    void OnCreate() override;
    void OnEnable() override { MarkChoice(); }

    void MarkChoice();
    void OnClickSelectedAvatar();

    std::vector<ImageButton*> cells;
};

}  // namespace Tarvelo
