/*
 * Drives a screen of buttons, toggles, a list and a text field through simulated keys, clicks and
 * typing, and checks where the focus goes and what the controls report. SetUp shows the screen and
 * steps one frame, after which the focus is on A. Input that is pushed takes effect as frames are
 * stepped, so the order of Push, Hit and Step matters in these tests.
 */
#include <fstream>
#include <sstream>

#include "engine/core/View.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;

class Controls : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = &Show("engine/Controls").Find("Screen");
        Step();
    }
    // Gives an empty string when nothing has the focus, which the popup test relies on.
    static std::string Focus() {
        const Selectable* focus = Service<Selection>().Current();
        return focus ? focus->GetNode().Name() : "";
    }
    std::string After(Key key) {
        Hit(key);
        return Focus();
    }

    Node* screen = nullptr;
};

TEST_F(Controls, KeysFollowLinksOrPositionAndSkipWhatIsUnusable) {
    EXPECT_EQ(Focus(), "A");
    EXPECT_EQ(After(Key::Left), "A");
    EXPECT_EQ(After(Key::Right), "B");
    EXPECT_EQ(After(Key::Up), "Field");

    // The focus has moved to Field by now, so it is put back on A before the way to the right is
    // tried again. B is then passed over although it still shows.
    screen->Find<Button>("A").Select();
    screen->Find<Button>("B").SetInteractable(false);
    screen->Find<Toggle>("Group/Two").SetEnabled(false);
    EXPECT_EQ(After(Key::Right), "C");
}

TEST_F(Controls, TheFocusPulsesAndLeavesNoTrace) {
    Node& first = screen->Find("A");
    Step(11);
    EXPECT_NEAR(first.Scale().x, 1.1f, 0.01f);
    Hit(Key::Right);
    // Exactly 1, not nearly: the pulse must restore the scale at once when the focus leaves, or
    // the control would stay slightly enlarged.
    EXPECT_EQ(first.Scale().x, 1);
    EXPECT_FALSE(first.Find("Highlight").IsActive());
    EXPECT_TRUE(screen->Find("B/Highlight").IsActive());

    screen->SetActive(false);
    screen->SetActive(true);
    // Showing the screen again starts from A, not from B, which had the focus when it was hidden.
    EXPECT_EQ(Focus(), "A");
}

TEST_F(Controls, APopupKeepsKeysAndMouseFromTheScreenUnderIt) {
    int clicks = 0;
    screen->Find<Button>("A").onClick.Add(this, [&] { ++clicks; });
    const Input::Pointer click{screen->Find("A").WorldPosition(), true};
    Service<Input>().Push(click);
    Hit(Key::Select);
    Step();
    // One click comes from the pointer and one from the key, as A has the focus.
    EXPECT_EQ(clicks, 2);

    screen->Find("../Popup").SetActive(true);
    Service<Input>().Push(click);
    Hit(Key::Select);
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(After(Key::Up), "Near");
    EXPECT_EQ(After(Key::Up), "Near");

    screen->Find("../Popup").SetActive(false);
    // Closing this popup leaves nothing focused, unlike the Modal below, which gives the focus
    // back; the next direction key then picks a control anew.
    EXPECT_EQ(Focus(), "");
    EXPECT_EQ(After(Key::Right), "Field");
}

// Code beneath a sheet may select a control there and switch it off in the same moment, as a record that
// fills a place and starts the table does: the sheet keeps the focus all the same, and closing gives back
// the focus that it found.
TEST_F(Controls, AModalKeepsTheFocusThatCodeBeneathTookAndLost) {
    Modal& sheet = screen->Find<Modal>("../Sheet");
    sheet.Open();
    sheet.Find<Button>("Ok").Select();
    Step();
    Button& beneath = screen->Find<Button>("C");
    beneath.Select();
    beneath.SetEnabled(false);
    Step();
    EXPECT_EQ(Focus(), "Ok");

    sheet.Close();
    EXPECT_EQ(Focus(), "A");
}

TEST_F(Controls, AListIsWalkedToItsEndWithTheFocusInView) {
    const auto& list = screen->Find<ScrollView>("List");
    list.Content().Find<Button>("0").Select();
    // Both corners of the row must lie in the viewport, so a row that is only partly scrolled into
    // view fails.
    for (int row = 1; row < 12; ++row) {
        ASSERT_EQ(After(Key::Down), std::to_string(row));
        const Rect bounds = list.Content().Child(row).WorldBounds();
        EXPECT_TRUE(list.Viewport().WorldBounds().Contains(bounds.min) &&
                    list.Viewport().WorldBounds().Contains(bounds.max));
    }
    // Position 0 is the bottom of the list. Only from its last row does Down leave the list, and
    // Up comes back to that row.
    EXPECT_EQ(list.VerticalPosition(), 0);
    EXPECT_EQ(After(Key::Down), "UnderList");
    EXPECT_EQ(After(Key::Up), "11");
}

TEST_F(Controls, TogglesReportRealChangesOnly) {
    std::vector<std::string> changes;
    for (Node* toggle : screen->Find("Group").Children()) {
        toggle->Get<Toggle>().onValueChanged.Add(
            this, [&, toggle](bool on) { changes.push_back(toggle->Name() + (on ? "+" : "-")); });
    }
    // One is on already, so this reports nothing, and neither does the Select below, which only
    // moves the focus. Switching Two on first reports One going off; switching Two off leaves the
    // whole group off.
    screen->Find<Toggle>("Group/One").SetIsOn(true);
    screen->Find<Toggle>("Group/Two").Select();
    Hit(Key::Select);
    Hit(Key::Select);
    screen->Find<Toggle>("Group/One").SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("One-", "Two+", "Two-", "One+"));
}

TEST_F(Controls, AFieldCountsUtf16UnitsAndKeepsTheBackKeyWhileOpen) {
    auto& field = screen->Find<InputField>("Field");
    std::vector<std::string> changes;
    field.onValueChanged.Add(this, [&](const std::string& text) { changes.push_back(text); });
    field.Select();
    // The field holds four UTF-16 units: "é" takes one and the first emoji two, so the second
    // emoji would make five and is refused, while "a" still fits and "b" does not. Backspace
    // removes a whole emoji, not half of its pair.
    for (const char* typed : {"é", "😀", "😀", "a", "b"}) Service<Input>().Push(Input::Typing{typed});
    Step(5);
    Hit(Key::Backspace);
    Hit(Key::Backspace);
    EXPECT_THAT(changes, ElementsAre("é", "é😀", "é😀a", "é😀", "é"));

    // The press that closes the field is used up by it; only the next one reaches code that asks
    // for the Back key.
    Hit(Key::Back);
    EXPECT_FALSE(Service<Input>().IsKeyDown(Key::Back));
    EXPECT_FALSE(Service<TextEntry>().Field());
    Hit(Key::Back);
    EXPECT_TRUE(Service<Input>().IsKeyDown(Key::Back));
}

TEST_F(Controls, ADownloadedPictureIsKeptAsPngWhateverItCameAs) {
    std::ifstream jpeg(BRIMVALE_SOURCE "/docs/pictures/menu.jpg", std::ios::binary);
    const std::string bytes = (std::ostringstream() << jpeg.rdbuf()).str();
    // A file that could not be read gives empty bytes and stops the test here, before the display
    // is blamed for it.
    ASSERT_TRUE(bytes.starts_with("\xFF\xD8"));
    Display& display = Service<Display>();
    const std::optional<std::string> sprite = display.AddPicture("menu", bytes);
    ASSERT_TRUE(sprite);
    const std::string png = display.PictureAsPng(*sprite);
    EXPECT_TRUE(png.starts_with("\x89PNG"));
    EXPECT_TRUE(display.AddPicture("again", png));
    // A sprite that did not come from AddPicture yields an empty string rather than an error.
    EXPECT_EQ(display.PictureAsPng("menu/friends"), "");
}

}  // namespace
}  // namespace Tarvelo
