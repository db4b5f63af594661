/*
 * Builds the feed at creation, one item for each news entry with content, and shows a placeholder
 * if no item came out. The first string of an entry is its message, and a second one makes the
 * item a link. Enabling gives the focus to the first item, or to the back button when the feed is
 * empty.
 */
#include "menus/support/EmailScreen.h"

#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(EmailScreen);

void EmailScreen::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &EmailScreen::OnClickBack);
    for (const NewsData& news : GameData().GetNewsMain().news) {
        // AddItem reads content[0] without a test, so entries without content must be held back
        // here.
        if (!news.content.empty()) AddItem(news);
    }
    Find("Empty").SetActive(Feed().ChildCount() == 0);
}

void EmailScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &EmailScreen::OnClickBack);
    (Feed().ChildCount() > 0 ? Feed().Child(0) : Find("BtnBack")).Get<Button>().Select();
}

void EmailScreen::OnDisable() { BackKey().RemoveEscClickDelegate(this, &EmailScreen::OnClickBack); }

void EmailScreen::AddItem(const NewsData& news) {
    Node& item = Feed().Instantiate("menus/support/NewsItem");
    item.SetName(fmt::format("News{}", item.SiblingIndex()));
    item.Find<Text>("TxtHeading").SetText(news.Head);
    item.Find<Text>("TxtMsg").SetText(news.content[0]);
    // One string makes a plain item. With two, the second is both the text shown and the link
    // opened; a third would not be read.
    if (news.content.size() == 1) return;

    item.Set("isTappable", true);
    item.Find("TxtSupportEmailID").SetActive(true);
    item.Find<Text>("TxtSupportEmailID").SetText(news.content[1]);
    item.Get<Button>().onClick.Add(this, [link = news.content[1]] { OpenLink(link); });
}

void EmailScreen::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
