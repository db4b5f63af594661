/*
 * Plays the profile screens by key and button and checks what ends up in the local profile, the
 * saved preferences and the account on an embedded server. The fixture opens the statistics and,
 * through them, the editor; the tests then type, choose and confirm as a player would. Tests
 * launched with the server "none" compare local values, while the others wait for Connects()
 * before they look at the account, which is found by the profile's _id. Several tests write
 * straight into Profile() to bring about a state that the screens then have to show or keep.
 */
#include <fstream>

#include "data/IconManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/ui/Selection.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using testing::EndsWith;

class ProfileScreens : public Journey {
protected:
    // Waits for both conditions, since an open socket alone does not mean that the profile has
    // been synced, and callers compare or overwrite profile values right afterwards. The result is
    // returned so that a test can stop on it.
    bool Connects() {
        return game->WaitUntil(
            [] { return Root().socketHandler->IsSocketConnected(false) && Profile().isSynced; });
    }
    // The state is worked out from the game now running, so the same helper serves after a switch
    // to the other game. The step lets a frame pass before a caller reads texts.
    void OpenStatistics() {
        OpenScreenAtOnce(
            StateOfCurrentGame(UiScreenState::PlayerStatisticsPopup, UIState::PlayerStatisticsPopup));
        game->Step();
    }
    void OpenEditor() {
        OpenStatistics();
        game->Press("BtnEditProfile");
    }
    // Typing replaces the earlier text: DoneCommitsOnlyWhatIsShown calls this several times in a
    // row and ends with the last name alone.
    void Rename(const std::string& name) {
        game->Press("UserNameInputField");
        game->Type(name);
    }
    void Hit(std::initializer_list<Key> keys) {
        for (const Key key : keys) game->Hit(key);
    }
    // Avatars count from 1 and child nodes from 0: ChooseAvatar(2) focuses Child(1), and the
    // account then holds the image "2".
    void ChooseAvatar(int index) {
        game->Focus(Service<Selection>()
                        .TopScreen()
                        .Find("EnterLoginDetails/ChooseImageScrollView/Viewport/Content")
                        .Child(index - 1)
                        .Get<Button>());
        game->Hit(Key::Select);
        game->Wait(0.3);
    }
    // Returns a copy taken at the moment of the call, so each expectation looks the account up
    // afresh, and changing the result would not reach the server.
    StandIn::Account AccountOnServer() { return game->Embedded().Server().accounts.Get(Profile()._id); }
};

TEST_F(ProfileScreens, AFirstRunByRemoteMakesAnAccountThatARestartKeeps) {
    std::string log;
    // Set up before the launch so that lines logged during the start are gathered too; the whole
    // text is searched for the token at the end.
    const Log::Tap tap([&](Log::Level, const std::string& line) { log += line; });
    Launch().Wait(5);
    game->Press("BtnContinue");
    ASSERT_EQ(game->Screen(), "SelectLoginScreen");
    ExpectFitForTheSofa();
    // Back must leave the login screen standing, because the guest button on it is pressed next.
    game->Hit(Key::Back);
    game->Press("BtnGuestLogin");
    // Four digits without a leading zero, so Guest1000 to Guest9999.
    EXPECT_THAT(game->TextAt("UserNameInputField/Text").value(), testing::MatchesRegex("Guest[1-9][0-9]{3}"));

    game->Press("UserNameInputField");
    // BtnClear first removes the guest name. Keys/20 is pressed first and last and gives "A" and
    // then "a", so the capital comes from the place in the name and not from a separate key.
    for (const char* key : {"BtnClear", "Keys/20", "Keys/21", "Keys/25", "Keys/20", "BtnDone"})
        game->Press(key);
    EXPECT_EQ(game->TextAt("UserNameInputField/Text"), "Asha");
    ChooseAvatar(2);
    // Choosing an avatar moves the focus on to the button that confirms.
    EXPECT_THAT(game->FocusPath(), EndsWith("DoneButton"));

    game->Press("CountrySelectionBtn");
    // To the letters, on to K, and from Kazakhstan to its neighbour in the list.
    Hit({Key::Left, Key::Down, Key::Down, Key::Down, Key::Left, Key::Select, Key::Right, Key::Select});
    EXPECT_EQ(game->TextAt("CountryNameHolder/Label"), "Kenya");
    game->Press("DoneButton");
    EXPECT_EQ(game->Screen(), "MainMenu");
    ASSERT_TRUE(Connects());
    game->Wait(1);
    EXPECT_THAT(Service<Selection>().TopScreen().LiveNodes(),
                testing::Contains(testing::Property(&Node::Name, "ImgGreenDot")));
    EXPECT_EQ(AccountOnServer().sName, "Asha");
    EXPECT_EQ(AccountOnServer().sImage, "2");
    EXPECT_EQ(AccountOnServer().sCountryCode, "KE");

    // Token and request list are dealt with before the restart: the token is needed for the
    // searches below, and with the list emptied the check on "/auth/" sees only what the second
    // start sends.
    const std::string token = NetworkConstant::AccessToken();
    game->Embedded().requests.clear();
    game->Restart();
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }));
    ASSERT_TRUE(Connects());
    EXPECT_THAT(game->Embedded().RequestsTo("/auth/"), testing::IsEmpty());
    EXPECT_EQ(Profile().sName, "Asha");
    EXPECT_EQ(log.find(token), std::string::npos);
    // Looks through every regular file in the data folder, in binary mode so that the bytes are
    // compared as stored. An empty token would be found at position 0 and fail the check, so the
    // search cannot pass for want of a token.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}).find(token), std::string::npos) << file;
    }
}

TEST_F(ProfileScreens, DoneCommitsOnlyWhatIsShown) {
    LaunchToMenu({.server = "none"});
    // A name that the editor would neither accept nor leave in lower case.
    Profile().sName = "player123456";
    // A marker that must still be there at the end: the country is not touched in this test, so
    // Done has no reason to write the row.
    GamePlayPrefs::CountryHierarchyIndex.Set(5);

    OpenEditor();
    Rename("Abandoned");
    ChooseAvatar(1);
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnEditProfile");
    // Two letters are too few: the hint appears, and DoneButton cannot take the focus, which Focus
    // reports by throwing.
    Rename("ab");
    EXPECT_TRUE(game->TextAt("TxtCharLimit"));
    EXPECT_THROW(game->Focus("DoneButton"), std::runtime_error);
    // The name is changed and then put back. Done therefore finds nothing new, and PlayerNameToAdd
    // stays empty instead of holding a name to send.
    Rename("Undone");
    Rename("player123456");
    game->Press("DoneButton");

    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().sName, "player123456");
    EXPECT_EQ(Profile().profilePicId, 0);
    EXPECT_EQ(PlayerConstants::PlayerNameToAdd.Get(), "");
    EXPECT_EQ(GamePlayPrefs::CountryHierarchyIndex.Get(), 5);
}

// The server refuses such a name, and with it the exchange that carries the coins won meanwhile.
TEST_F(ProfileScreens, AComputersNameIsNotOfferedAndTheCoinsReachTheServer) {
    LaunchToMenu();
    ASSERT_TRUE(Connects());
    // The pending amount and the profile are raised together, as a win would leave them. The
    // account's figure is read before the exchange, so it must end exactly 40 higher, with
    // ChipsToAdd back at 0.
    PlayerConstants::ChipsToAdd.Add(40);
    Profile().nTotalChips += 40;
    const std::int64_t onServer = AccountOnServer().nTotalChips;

    OpenEditor();
    Rename("computer 1");
    EXPECT_EQ(game->TextAt("TxtCharLimit"), "Choose a name that is not a computer player's.");
    ShootInLanguages(*game, "name-of-a-computer");
    EXPECT_THROW(game->Focus("DoneButton"), std::runtime_error);
    // The word alone does not make a name refused: "computer 1" is turned down above, and this one
    // passes.
    Rename("Computer Ace");
    game->Press("DoneButton");
    game->Wait(3);

    EXPECT_EQ(AccountOnServer().sName, "Computer Ace");
    EXPECT_EQ(AccountOnServer().nTotalChips, onServer + 40);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
}

TEST_F(ProfileScreens, TheCountryListOpensOnTheSavedRowAndBackOnlyClosesIt) {
    LaunchToMenu({.server = "none"});
    OpenEditor();
    game->Press("CountrySelectionBtn");
    EXPECT_EQ(Service<Selection>().Current()->GetNode().Parent()->ChildCount(), 250 + 11);
    EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty());
    Hit({Key::Down, Key::Right, Key::Select});
    game->Press("DoneButton");
    EXPECT_EQ(Profile().sCountryCode, "BD");
    EXPECT_EQ(GamePlayPrefs::CountryHierarchyIndex.Get(), 5);

    // Gives the position among its siblings of the row that has the focus when the list opens.
    // Back must close the list alone, which shows in the focus returning to the button that opened
    // it.
    const auto placeOnOpening = [&] {
        OpenEditor();
        game->Press("CountrySelectionBtn");
        const int place = Service<Selection>().Current()->GetNode().SiblingIndex();
        game->Hit(Key::Back);
        EXPECT_THAT(game->FocusPath(), EndsWith("CountrySelectionBtn"));
        return place;
    };
    EXPECT_EQ(placeOnOpening(), 5);
    // The profile's country now disagrees with the saved row 5, and the list opens on row 1: the
    // saved row does not win over the country.
    Profile().countryIndex = IconManager::highPriorityCountryIndex[0];
    EXPECT_EQ(placeOnOpening(), 1);
    // Neither index exists. The editor must still open with such a picture, and the list falls
    // back to row 0.
    Profile().countryIndex = Profile().profilePicId = 9999;
    EXPECT_EQ(placeOnOpening(), 0);
}

TEST_F(ProfileScreens, AnAbusiveNameIsMaskedAndFacebookLeavesTheLoginAlone) {
    LaunchToMenu();
    ASSERT_TRUE(Connects());
    const std::string token = NetworkConstant::AccessToken();
    OpenEditor();
    game->Press("FbLogInButton");
    EXPECT_TRUE(game->TextAt("Toast/txtMsg2"));
    EXPECT_TRUE(Root().socketHandler->IsSocketConnected(false));
    EXPECT_EQ(NetworkConstant::AccessToken(), token);

    // Two changes at once: the first letter is raised and the abusive word becomes a single star,
    // giving "John *". The warning has to be confirmed before the menu shows.
    Rename("john Bastard");
    game->Press("DoneButton");
    EXPECT_EQ(game->TextAt("TxtHeader"), "Warning!");
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(AccountOnServer().sName, "John *");
}

TEST_F(ProfileScreens, StatisticsShowEachGamesStoredValuesWhileTheServerIsAway) {
    LaunchToMenu();
    ASSERT_TRUE(Connects());
    // The server goes first, so that no profile from it can overwrite the values set by hand
    // below.
    game->Embedded().StopServer();
    game->Wait(0.5);
    PlayerData& profile = Profile();
    profile.isSynced = false;
    profile.nTotalChips = 1234567;
    // A negative rating is shown as 0. The ratings and counts of the two games differ, so a screen
    // that read the other game's field would show the wrong number.
    profile.nLUDORatings = -5;
    profile.nSNLRatings = 40;
    profile.nTokenCaptured = 12;
    profile.nLadderClimbed = 34;

    OpenStatistics();
    ExpectFitForTheSofa();
    EXPECT_EQ(game->TextAt("ImgBgCoins/TxtCoins"), "1,234,567");
    EXPECT_EQ(game->TextAt("TxtRating"), "0");
    EXPECT_EQ(game->TextAt("TxtTokensCaptured"), "12");
    // The popup stays open while the value changes, and must show 13 in place of 12 once the
    // profile is marked as synced.
    profile.nTokenCaptured = 13;
    profile.isSynced = true;
    game->Press("WinStreak");
    EXPECT_EQ(game->TextAt("TxtTokensCaptured"), "13");
    EXPECT_TRUE(game->TextAt("LblExplain_win_streak"));
    game->Press("WinStreak");
    game->Wait(0.6);
    EXPECT_FALSE(game->TextAt("LblExplain_win_streak"));

    profile.loginType = LoginType::FB;
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(profile.loginType, LoginType::FB);

    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    OpenStatistics();
    ExpectFitForTheSofa();
    EXPECT_EQ(game->TextAt("TxtRating"), "40");
    // The same label shows the ladders climbed here, 34, where the first game showed the tokens
    // captured.
    EXPECT_EQ(game->TextAt("TxtTokensCaptured"), "34");
}

TEST_F(ProfileScreens, APictureIdIsAnAvatarOrADownload) {
    LaunchToMenu();
    auto& image = Service<Stage>().Root().Instantiate("kit/Picture").Get<Image>();
    // Each case starts from avatar 7, which no id in the table asks for, so a picture left alone
    // can be told from one set to 0. Numbers without an avatar, such as -3 and 50, give 0; an id
    // that is no number leaves the picture as it is for the moment.
    constexpr int kUnchanged = 7;
    const std::pair<const char*, int> cases[] = {{"12", 12},
                                                 {"0", 0},
                                                 {"-3", 0},
                                                 {"50", 0},
                                                 {"", kUnchanged},
                                                 {"abc", kUnchanged},
                                                 {"a/../b?c", kUnchanged}};
    for (const auto& [id, avatar] : cases) {
        image.SetSprite(Root().iconManager->Avatar(kUnchanged));
        ProfilePicHandler::GetProfilePic(id, image);
        EXPECT_EQ(image.GetSprite(), Root().iconManager->Avatar(avatar)) << id;
    }
    game->Wait(0.5);
    // The id is escaped into a single path segment: "/" becomes %2F, "." becomes %2E and "?"
    // becomes %3F, so it can neither change the folder nor begin a query.
    EXPECT_EQ(game->Embedded().RequestsTo("/a%2F%2E%2E%2Fb%3Fc/picture").size(), 1u);
}

}  // namespace
}  // namespace Tarvelo
