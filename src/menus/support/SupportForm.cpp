/*
 * Runs the support form from opening to reply in a base class, and leaves the making of the
 * request and the way out to two variants. Opening loads the topics and then resets the inputs.
 * Send validates them, puts up the loading panel and posts the request; the reply's callback shows
 * a toast and hands the outcome to the form if the sending's number still matches. Topic list and
 * dropdown share their positions, which leads from the selected label to the key sent. Variants
 * that override the lifecycle methods must call the base ones.
 */
#include "menus/support/SupportForm.h"

#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "kit/Dropdown.h"
#include "net/Api.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(SupportEmailScreen);
REGISTER_COMPONENT(ContactUsPanel);

namespace {

constexpr const char* kPath = "/contact/new";

constexpr const char* kName = "TxtUsername";
constexpr const char* kEmail = "InputFieldYourEmail";
constexpr const char* kMessage = "InputFieldMessage";
constexpr const char* kCaptcha = "InputFieldEnterCaptchaHere";
constexpr const char* kShownCaptcha = "TxtCaptcha/Text";
constexpr const char* kEmailBlink = "InputFieldYourEmail/EmailBlink";
constexpr const char* kMsgBlink = "InputFieldMessage/MsgBlink";
constexpr const char* kCaptchaBlink = "InputFieldEnterCaptchaHere/CaptchaBlink";
constexpr const char* kDropdownBlink = "Dropdown/DropdownBlink";

constexpr int kCaptchaLength = 6;
constexpr int kShortestMessage = 15;
constexpr int kLongestMessage = 250;
constexpr float kBlinkRate = 0.2f;

// The keys are those of the built-in static game data.
std::vector<TopicData> DefaultTopics() {
    return {{"0", Term(Locale::Select_Your_Issue)},
            {"1", Term(Locale::Topic_account)},
            {"2", Term(Locale::Topic_purchase)},
            {"3", Term(Locale::Online_Multiplayer)},
            {"7", Term(Locale::Topic_other)}};
}

}  // namespace

// Draws the class first and then a character in it, so a given digit comes up more often than a
// given letter: 1 in 30 against 1 in 78. A length of 0 or less gives an empty string.
std::string GenerateCaptcha(int length, Random& random) {
    constexpr std::array<std::pair<char, char>, 3> kClasses{{{'a', 'z'}, {'A', 'Z'}, {'0', '9'}}};
    std::string captcha;
    while (std::ssize(captcha) < length) {
        const auto [first, last] = kClasses[random.Range(0, std::ssize(kClasses))];
        // Range leaves out its upper bound, hence the + 1; without it 'z', 'Z' and '9' would not
        // occur.
        captcha += static_cast<char>(random.Range(first, last + 1));
    }
    return captcha;
}

void SupportForm::OnCreate() { Find<Button>("BtnSend").onClick.Add(this, &SupportForm::OnClickSend); }

void SupportForm::OnEnable() {
    // The options go in before the reset, which then selects the first of the new list.
    SetContactUsData();
    ResetData();
}

void SupportForm::OnDisable() {
    ++sending;
    Find("PanelLoading").SetActive(false);
    ResetData();
}

const std::string& SupportForm::TextOf(const char* field) const { return Find<InputField>(field).GetText(); }

void SupportForm::SetContactUsData() {
    const std::vector<TopicData>& served = GameData().GetContactSupport().topic;
    Log::Debug("Options set via {} Data", served.empty() ? "Local script" : "Server");
    issueDropdownList = served.empty() ? DefaultTopics() : served;
    // Replaces the list from either source. Position 0 is then a real topic and not the prompt,
    // which is why Validate accepts it for a blocked user.
    if (isContactForBlockedUser) issueDropdownList = {{"1", Term(Locale::My_Account_is_Blocked)}};

    std::vector<std::string> labels;
    // The key goes out with the form; the label is read in the player's language where the game has it.
    for (const TopicData& topic : issueDropdownList) {
        // A term of 0 means the game has no translation for the label, which is then shown as it
        // was served.
        const int term = Root().localizationManager->TermOfEnglish(topic.val);
        labels.push_back(term ? Term(term) : topic.val);
    }
    Find<Dropdown>("Dropdown").SetOptions(labels);
}

// Makes a new captcha too, so one lasts until the form closes or a reply to it arrives. A refused
// input does not come here and keeps both the texts and the captcha.
void SupportForm::ResetData() {
    for (const char* field : {kEmail, kMessage, kCaptcha}) Find<InputField>(field).SetText("");
    Find<InputField>(kName).SetText(Profile().sName);
    Find<Dropdown>("Dropdown").SetValue(0);
    Find<Text>(kShownCaptcha).SetText(GenerateCaptcha(kCaptchaLength, Service<Random>()));
    for (const char* frame : {kEmailBlink, kMsgBlink, kCaptchaBlink, kDropdownBlink})
        Find(frame).SetActive(false);
}

void SupportForm::OnClickSend() {
    if (!InternetChecker::IsInternetAvailable(true)) return;
    const std::optional<Refusal> refusal = Validate();
    if (!refusal) return ProcessRequest();
    StartRoutine(RedBlink(refusal->frame));
    Screens().ShowToast(refusal->term);
}

// Reports the first failure in the order e-mail, message, topic, captcha. The e-mail is tested for
// being empty and not for its form.
std::optional<SupportForm::Refusal> SupportForm::Validate() const {
    // Counts UTF-16 units and not bytes: a Hindi letter of three UTF-8 bytes counts as one, most
    // emoji as two. Lengths of 15 and 250 both pass.
    const int length = Utf16Length(TextOf(kMessage));
    if (TextOf(kEmail).empty()) return Refusal{Locale::Invalid_E_mail_id_, kEmailBlink};
    if (length < kShortestMessage || length > kLongestMessage) {
        return Refusal{Locale::Message_should_contain_15_to_2, kMsgBlink};
    }
    if (Find<Dropdown>("Dropdown").GetValue() == 0 && !isContactForBlockedUser) {
        return Refusal{Locale::Please_Select_Your_Issue_, kDropdownBlink};
    }
    if (TextOf(kCaptcha) != Find<Text>(kShownCaptcha).GetText())
        return Refusal{Locale::Invalid_Captcha_, kCaptchaBlink};
    return std::nullopt;
}

// Two flashes in four steps of 0.2 seconds, ending with the frame off. The pointer is used again
// after each wait, so it must outlive the call, as the path constants do.
Routine SupportForm::RedBlink(const char* frame) {
    for (const bool isOn : {true, false, true, false}) {
        Find(frame).SetActive(isOn);
        co_await Seconds(kBlinkRate);
    }
}

HttpForm SupportForm::Fields(const std::string& device) const {
    const DeviceFacts& facts = Service<Device>().facts;
    // Relies on the list having the order of the options: in the default topics, position 4 sends
    // the key "7". A position outside the list makes at() throw.
    const std::string& topic = issueDropdownList.at(Find<Dropdown>("Dropdown").GetValue()).key;
    Log::Debug("deviceName : {}, deviceModel : {}, deviceType : {}, operatingSystem : {}, topic : {}",
               facts.name, facts.model, facts.type, facts.operatingSystem, topic);
    return {{"sName", TextOf(kName)},
            {"sEmail", TextOf(kEmail)},
            {"nVersion", AppVersion::GetBundleVersion()},
            {"nTopic", topic},
            {"nDevice", device},
            {"sDeviceName", facts.name},
            {"sDeviceModel", facts.model},
            {"sOS", facts.operatingSystem},
            {"sMessage", TextOf(kMessage)}};
}

void SupportForm::ProcessRequest() {
    Find("PanelLoading").SetActive(true);
    // The root owns the callback, so that the outcome is told even when the form's scene is gone.
    const auto onReply = [form = Handle(this), number = ++sending](const HttpReply& reply) {
        if (reply.response) {
            Log::Debug("<color=red>Contact us callback: </color>{}", reply.response->body);
            Log::Debug("<color=red>Status Code : </color>{}", reply.response->status);
        } else {
            Log::Warning("Contact us execption : {0}", NameOf(reply.state));
        }
        // A reply that arrived with any other status is told as a failure, just like no response.
        const bool isSent = Api::StatusOf(reply) == NetworkConstant::responseSuccessCode;
        Screens().ShowToast(isSent ? Locale::Support_mail_sent_successfully
                                   : Locale::Support_mail_sending_failed_);
        // If sending 3 is under way when the player leaves, OnDisable moves the counter to 4. The
        // late reply then shows its toast but does not clear what is being typed in the reopened
        // form.
        if (form && form->sending == number) form->OnAnswered(isSent);
    };
    Service<Network>().Send(MakeRequest(), {&Root(), onReply});
}

void SupportForm::OnAnswered(bool isSent) {
    Find("PanelLoading").SetActive(false);
    ResetData();
    if (isSent) LeaveIfShowing();
}

void SupportEmailScreen::OnCreate() {
    // The override hides the base version, which wires the send button.
    SupportForm::OnCreate();
    Find<Button>("BtnBack").onClick.Add(this, &SupportEmailScreen::OnClickBack);
}

void SupportEmailScreen::OnEnable() {
    SupportForm::OnEnable();
    BackKey().AddEscClickDelegate(this, &SupportEmailScreen::OnClickBack);
}

void SupportEmailScreen::OnDisable() {
    SupportForm::OnDisable();
    BackKey().RemoveEscClickDelegate(this, &SupportEmailScreen::OnClickBack);
}

// Here nDevice carries the platform code as text; the panel sends the device ID in the same field.
HttpRequest SupportEmailScreen::MakeRequest() const {
    return Api::Enciphered(HttpMethod::Post, kPath,
                           Fields(std::to_string(NetworkConstant::GetPlatfromCode())));
}

void SupportEmailScreen::LeaveIfShowing() {
    const int state = StateOfCurrentGame(UiScreenState::SupportEmailScreen, UIState::SupportEmailScreen);
    // The player may have moved on while the request ran, and GoBack would then leave some other
    // screen.
    if (Screens().currState == state) GoBack();
}

void SupportEmailScreen::OnClickBack() { GoBack(); }

void ContactUsPanel::OnCreate() {
    SupportForm::OnCreate();
    // The handler acts on the panel in instance, which need not be the one whose button was
    // pressed.
    Find<Button>("BtnBack").onClick.Add(this, [] { OnClickGoBack(); });
}

void ContactUsPanel::OnEnable() {
    SupportForm::OnEnable();
    // Stays set after the panel closes, so GetPopUpActiveState asks for IsLive as well.
    instance = this;
}

void ContactUsPanel::OnClickGoBack() {
    if (instance) instance->SetActive(false);
}

HttpRequest ContactUsPanel::MakeRequest() const {
    HttpRequest request = Api::Request(HttpMethod::Post, kPath);
    request.SetForm(Fields(NetworkConstant::GetDeviceID()));
    return request;
}

}  // namespace Tarvelo
