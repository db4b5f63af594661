/*
 * Shows an on-screen keyboard while TextEntry has a field open, and sends its keys there. The host
 * switches the keyboard on and off as the entry changes; being switched on fits the keys, prompt
 * and page to the field. Clicks change only the entry, and OnUpdate brings the result into the
 * display, so text typed elsewhere shows up the same way.
 */
#include "kit/Keyboard.h"

#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"

namespace Tarvelo {

REGISTER_COMPONENT(KeyboardHost);
REGISTER_COMPONENT(Keyboard);

namespace {

constexpr int kDigitKeys = 10;
constexpr std::size_t kLongestShown = 140;

TextEntry& Entry() { return Service<TextEntry>(); }

}  // namespace

void KeyboardHost::OnCreate() { Entry().changed.Add(this, &KeyboardHost::OnEntryChanged); }
void KeyboardHost::OnEntryChanged() { Find("Keyboard").SetActive(Entry().Field() != nullptr); }

float KeyboardHost::CoveredHeight() const {
    Node& keyboard = Find("Keyboard");
    return keyboard.IsActive() ? keyboard.Config<float>("coveredHeight") : 0;
}

void Keyboard::OnCreate() {
    for (Node* key : Find("Keys").Children()) {
        key->Get<Button>().onClick.Add(this, [this, key] { OnClickKey(*key); });
    }
    // From the signs page this leads to the lower-case letters.
    Find<Button>("BtnShift").onClick.Add(this, [this] { ShowPage(page == "lower" ? "upper" : "lower"); });
    Find<Button>("BtnSigns").onClick.Add(this, [this] { ShowPage(page == "signs" ? "lower" : "signs"); });
    Find<Button>("BtnSpace").onClick.Add(this, [] { Entry().Insert(" "); });
    Find<Button>("BtnClear").onClick.Add(this, [this] {
        Entry().Field()->SetText("");
        ShowPage("upper");
    });
    Find<Button>("BtnErase").onClick.Add(this, [] { Entry().Backspace(); });
    Find<Button>("BtnDone").onClick.Add(this, [] { Entry().End(); });
    WrapRows();
    Service<Input>().typed.Add(this, &Keyboard::OnTyped);
}

void Keyboard::OnEnable() {
    const InputField& field = *Entry().Field();
    const bool hasLetters = !field.TakesDigitsOnly();
    // The first ten children of "Keys" are the digits; a digits-only field keeps indices 0 to 9
    // and hides the rest.
    for (Node* key : Find("Keys").Children()) key->SetActive(hasLetters || key->SiblingIndex() < kDigitKeys);
    for (const char* key : {"BtnShift", "BtnSigns", "BtnSpace"}) Find(key).SetActive(hasLetters);
    Node* hint = field.GetNode().TryFind("Placeholder");
    const std::string prompt = hint ? hint->Get<Text>().GetText() : "";
    Find<Text>("TxtPrompt").SetText(prompt);
    Find("TxtPrompt").SetActive(!prompt.empty());
    // An empty field begins with a capital, after which OnClickKey falls back to lower case.
    ShowPage(field.GetText().empty() ? "upper" : "lower");
    // The focus starts on the first key after the digits, or on the first digit when there are no
    // letters.
    Find("Keys").Child(hasLetters ? kDigitKeys : 0).Get<Button>().Select();
}

void Keyboard::OnUpdate() {
    const std::string& text = Entry().Field()->GetText();
    // `shownText` holds nothing at first, so the first pass writes the display even for an empty
    // text.
    if (std::exchange(shownText, text) == text) return;
    // Of a long text the end is shown, since that is where the typing happens.
    const std::u32string characters = DecodeUtf8(text);
    // Counted in characters rather than bytes, so that no UTF-8 sequence is cut: of 150 characters
    // the first 10 are hidden.
    const std::size_t hidden = characters.size() - std::min(characters.size(), kLongestShown);
    Find<Text>("TxtEntry").SetText(EncodeUtf8(characters.substr(hidden)) + '|');
}

void Keyboard::WrapRows() {
    const auto join = [](Node& first, Node& last) {
        first.Get<Button>().SetLink(Direction::Left, &last.Get<Button>());
        last.Get<Button>().SetLink(Direction::Right, &first.Get<Button>());
    };
    Node& keys = Find("Keys");
    // Joins children 0 and 9, 10 and 19, and so on. The number of keys must be a multiple of ten,
    // or the last row has no child at its end index.
    for (int first = 0; first < keys.ChildCount(); first += kDigitKeys)
        join(keys.Child(first), keys.Child(first + kDigitKeys - 1));
    // With digits only, BtnShift is off; Selection then passes over this link and goes by
    // position.
    join(Find("BtnShift"), Find("BtnDone"));
}

void Keyboard::ShowPage(const std::string& newPage) {
    page = newPage;
    GetNode().Set("page", page);
}

void Keyboard::OnClickKey(Node& key) {
    Entry().Insert(key.Find<Text>("Text").GetText());
    if (page == "upper") ShowPage("lower");
}

// Someone at a real keyboard expects Enter to confirm.
void Keyboard::OnTyped() { Find<Button>("BtnDone").Select(); }

}  // namespace Tarvelo
