#include "shell/screens/Toast.h"

#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(Toast);

void Toast::ShowText(const std::string& name, const std::string& message, float seconds) {
    SetActive(true);
    Find("txtMsg1").SetActive(!name.empty());
    Find("txtMsg2").SetActive(!message.empty());
    SetPlainText(Find("txtMsg1"), name);
    SetPlainText(Find("txtMsg2"), message);
    StartRoutine(HideAfter(seconds));
}

void Toast::ShowTerm(const std::string& name, int term, const std::vector<std::string>& values,
                     float seconds) {
    ShowText(name, "", seconds);
    Find("txtMsg2").SetActive(true);
    SetTerm(Find("txtMsg2"), term, values);
}

void Toast::ShowTerms(const std::vector<int>& terms, float seconds) {
    std::string message;
    for (const int term : terms) message += ' ' + Term(term);
    ShowText("", message, seconds);
}

Routine Toast::HideAfter(float seconds) {
    co_await Seconds(seconds);
    SetActive(false);
}

}  // namespace Tarvelo
