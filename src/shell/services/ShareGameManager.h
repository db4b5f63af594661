// Invitations for the share sheet, and the mail of a blocked player.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ShareGameManager final : public Component {
public:
    void OnShare();
    // Of the private room whose code is stored.
    void OnShareRoomCode();
    void OnBlockContactUs();

private:
    void Share(const std::string& message);
    Routine ShareWithScreenshot(std::string message);
};

// A television has no other applications to share with, so the sheet shows the text and copies it.
class ShareSheet final : public Component {
public:
    struct Content {
        std::string text;
        std::string subject;
        std::string title;
        std::string picturePath;
    };

    // All but the text may be empty.
    void Show(const Content& content);

private:
    void OnCreate() override;
};

}  // namespace Tarvelo
