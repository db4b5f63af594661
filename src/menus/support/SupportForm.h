// The form that writes to the support team, as a screen and as a panel. The inputs are checked here; the
// captcha never leaves the device. A failed sending clears the form.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/base/Http.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class Random;

// A third of the characters are digits, a third capitals and a third small letters, on average.
std::string GenerateCaptcha(int length, Random& random);

class SupportForm : public Component {
public:
    // Offers "My Account is Blocked" as the only topic, from the next opening on.
    bool isContactForBlockedUser = false;

    void ActivatePanel() { SetActive(true); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The nine fields of a message. `device` is what the variant sends as nDevice.
    HttpForm Fields(const std::string& device) const;

private:
    struct Refusal {
        int term;
        const char* frame;
    };

    virtual HttpRequest MakeRequest() const = 0;
    // After a message went out. The player may have left by then.
    virtual void LeaveIfShowing() = 0;

    const std::string& TextOf(const char* field) const;
    void SetContactUsData();
    void ResetData();
    void OnClickSend();
    std::optional<Refusal> Validate() const;
    Routine RedBlink(const char* frame);
    void ProcessRequest();
    void OnAnswered(bool isSent);

    std::vector<TopicData> issueDropdownList;
    // Numbers the sendings, and moves on as the form goes, so that only the reply to the latest sending of
    // the form as it shows acts on it: one that comes after the player left and opened it again is only
    // told.
    int sending = 0;
};

// A screen of both games. It sends an enciphered form.
class SupportEmailScreen final : public SupportForm {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    HttpRequest MakeRequest() const override;
    void LeaveIfShowing() override;
    void OnClickBack();
};

// Switched on and off in place, outside the screen state machine. It sends plain fields.
class ContactUsPanel final : public SupportForm {
public:
    // Of the panel that was enabled last.
    static bool GetPopUpActiveState() { return instance && instance->IsLive(); }
    static void OnClickGoBack();

private:
    void OnCreate() override;
    void OnEnable() override;

    HttpRequest MakeRequest() const override;
    void LeaveIfShowing() override { SetActive(false); }

    static inline Handle<ContactUsPanel> instance;
};

}  // namespace Tarvelo
