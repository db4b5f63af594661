/*
 * Feeds a match with the server's messages by hand and checks how the game takes them in. The
 * fixture keeps a table that stands for the server's; a test changes it through Own() and Other(),
 * and Turn or Send delivers it as a record, while throws, chats and gifts go straight onto the
 * Bus. In these tests turn id 2 is the local player and 1 the opponent. The stored table is what
 * the game made of the records, so the checks compare it, the board and the profile with what was
 * sent: records may be repeated, partial, foreign or late, and a result may be booked just once.
 */
#include "tests/support/OnlineSnakesAndLadders.h"

namespace Tarvelo::SNL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(OnlineTable, AResumedMatchLaysTheBoardAndFollowsTheServersTurnsAndDice) {
    // Has to be set before StartGame, so that the tokens are laid straight on the boxes of the
    // record. The first turn after that clears it again.
    SNLConstants::Run().isGameResumed = true;
    Ui().StartGame();
    EXPECT_EQ(Token(0).boxId, kOwnBox);
    EXPECT_EQ(Token(1).boxId, kOtherBox);
    // A retried start hears each message once.
    const int listeners = Bus().onTableInit.Count();
    Ui().Find<SNLSocketWrapper>("Game").GameInit();
    EXPECT_EQ(Bus().onTableInit.Count(), listeners);

    // Written into the stored table and not into the fixture's, so the record that Turn sends does
    // not carry it. It survives just because the game takes it over from the old seat.
    GamePlayPrefs::GetTableInit().aPlayers[0].isPlayerReported = true;
    Turn(2, 3);
    EXPECT_FALSE(SNLConstants::Run().isGameResumed);
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().aPlayers[0].isPlayerReported)
        << "what only this device knows stays";
    ASSERT_TRUE(Board().Dice().DieButton()->IsUsable());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Ui2pMP/BtnDice"));
    // The own roll is on screen already when its broadcast comes.
    Bus().onThrowDiceSNL(R"({"iTurnCounter":8,"iCurrentTurnId":2,"iDiceValue":3})");
    game->Step();
    EXPECT_TRUE(Board().Dice().DieButton()->IsUsable());
    game->Hit(Key::Select);
    game->Wait(3);
    EXPECT_EQ(Token(0).boxId, kOwnBox + 3);

    // The server's table has to follow the walk just made: its positions hold over the board's, so
    // the next record would otherwise put the token back on kOwnBox.
    Own().aTokens.L0 = kOwnBox + 3;
    Turn(1, 4);
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("ProfileYou/ImgDiceHolder"));
    // In the opponent's turn the die stands at the opponent's place.
    EXPECT_EQ(Ui().Find("Ui2pMP/BtnDice").WorldPosition(), Ui().Find("Ui2pMP/BtnDiceComp").WorldPosition());
    // The value of the turn's record is the one shown.
    Bus().onThrowDiceSNL(R"({"iTurnCounter":9,"iCurrentTurnId":1,"iDiceValue":6})");
    game->Wait(3);
    // The broadcast said 6 and the turn's record 4, and the token walks 4.
    EXPECT_EQ(Token(1).boxId, kOtherBox + 4);

    // The record of another table changes nothing, and the server's positions hold over the board's.
    TableInit stale = table;
    // The counter is higher and a new turn is flagged, so the foreign id is the one thing that can
    // turn this record away.
    stale._id = "t0";
    stale.iTurnCounter = 10;
    stale.bNewTurnStart = true;
    stale.aPlayers[0].aTokens.L0 = 2;
    Bus().onTableInit(ToJson(stale));
    game->Step();
    EXPECT_EQ(GamePlayPrefs::GetTableInit()._id, "t1");
    EXPECT_EQ(Token(1).boxId, kOtherBox + 4);
    Other().aTokens.L0 = kOtherBox + 5;
    // The board has this token on kOtherBox + 4 and the record says + 5. The record wins, though
    // no roll led there.
    Turn(2, 1);
    EXPECT_EQ(Token(1).boxId, kOtherBox + 5);
}

// A turn's throw heard twice, as over a line that repeats itself, rolls the die twice, but the token walks
// the turn's roll once: a token on its way takes no second roll.
TEST_F(OnlineTable, AThrowHeardTwiceMovesTheTokenOnce) {
    Other().aTokens.L0 = 96;
    // The changed box has to be in the stored table before StartGame, and the resumed flag lays
    // the token on it: 96 + 4 = 100 is then a single walk.
    GamePlayPrefs::GetTableInit() = table;
    SNLConstants::Run().isGameResumed = true;
    Ui().StartGame();
    Turn(1, 4);
    TokenController& other = Token(1);
    ASSERT_EQ(other.boxId, 96);
    for (int heard = 0; heard < 2; ++heard) {
        Bus().onThrowDiceSNL(R"({"iTurnCounter":8,"iCurrentTurnId":1,"iDiceValue":4})");
        // Much shorter than the roll and the walk, so the second throw arrives while the first is
        // still being played out.
        game->Wait(0.2);
    }
    game->Wait(5);
    EXPECT_EQ(other.boxId, 100);
}

TEST_F(OnlineTable, ARecordThatLeavesFieldsOutKeepsWhatTheTableSaidBefore) {
    Ui().StartGame();
    Turn(2, 3);
    // A turn told in a few fields: the seats, the stake and the room stay as they were.
    Bus().onTableInit(Json{
        {"_id", "t1"},
        {"eStatus", "Running"},
        {"iTurnCounter", 9},
        {"iCurrentTurnId", 1},
        {"iDiceValue", 4},
        {"bNewTurnStart", true},
        {"timestamp",
         Deadline(15)}}.dump());
    game->Step();
    const TableInit& stored = GamePlayPrefs::GetTableInit();
    ASSERT_EQ(stored.aPlayers.size(), 2u);
    EXPECT_EQ(stored.iLobbyChips, static_cast<std::uint32_t>(kStake));
    EXPECT_EQ(stored.eRoomMode, "Public");
    // Fields that the short record names replace the stored ones, and those it leaves out keep
    // their value: the counter becomes 9 while the stake and the room mode stay.
    EXPECT_EQ(stored.iTurnCounter, 9u);
    // The other seat's turn, on the board.
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    EXPECT_EQ(Board().turn.Get(), &Token(1));

    // Without a new turn, a record changes the table and starts nothing.
    Bus().onTableInit(Json{{"_id", "t1"}, {"eStatus", "Running"}, {"iCurrentTurnId", 2}}.dump());
    game->Step();
    // Turn id 2 is the local player, yet the die stays locked, because the record does not flag a
    // new turn.
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
}

TEST_F(OnlineTable, AfterAReconnectTheMatchAsksForItsTableOrShowsThatItEnded) {
    Ui().StartGame();
    Turn(2, 3);
    auto& protocol = Ui().Find<SNLSocketWrapper>("Game");
    // Raised by hand as a reconnect would raise it. The flag then stands until a record of the
    // table arrives, which Turn delivers next.
    SocketEventReceiver::onSocketConnected();
    EXPECT_TRUE(protocol.isGameReconnected);
    Turn(1, 2);
    EXPECT_FALSE(protocol.isGameReconnected) << "the table has answered";

    std::vector<GeneralNotificationStatus> notices;
    SNLSocketWrapper::lastGameNoticePopupSNLEvent.Add(
        this, [&](GeneralNotificationStatus status) { notices.push_back(status); });
    // Must be in the profile before the next connect is raised. It names the running table as
    // ended, so the match stops waiting for an answer and shows the notice.
    Profile().aLastGame = R"({"_tableId":"t1","sSysFlag":"won_game"})";
    SocketEventReceiver::onSocketConnected();
    EXPECT_FALSE(protocol.isGameReconnected);
    EXPECT_EQ(Ui().currentState, InGameState::LastGameNoticePopup);
    EXPECT_THAT(notices, ElementsAre(GeneralNotificationStatus::won_game));
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    SNLSocketWrapper::lastGameNoticePopupSNLEvent.RemoveAll(this);
}

TEST_F(OnlineTable, ADestroyedTableLeavesForTheMenu) {
    Ui().StartGame();
    Turn(2, 3);
    table.eStatus = "Destroyed";
    Send();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    // Both memories of the table have to go, the running table's id and the connected room's, as
    // there is nothing left to come back to.
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    EXPECT_EQ(GamePlayPrefs::GetConnectedRoomData()->_tableId, "");
}

TEST_F(OnlineTable, BackInFrontTheRingTakesUpTheWholeTimeThatIsLeft) {
    Ui().StartGame();
    Turn(2, 3);
    // Changed in the stored table without sending a record, so only the return to the front can
    // bring the timer to it. 70 seconds are also more than a minute, which must not be cut off.
    GamePlayPrefs::GetTableInit().timestamp = Deadline(70);
    Service<Stage>().NotifyFocus(false);
    Service<Stage>().NotifyFocus(true);
    game->Step();
    EXPECT_NEAR(Ui().inGameController().currTimer, 70, 0.1);
}

TEST_F(OnlineTable, AFinishedTableShowsItsResultOnceAndBooksItOnce) {
    Ui().StartGame();
    Turn(2, 3);
    const std::uint64_t coins = Profile().nTotalChips;
    FinishWon();
    // The two fields differ on purpose: 1 is what this game adds and 40 is another count in the
    // record. The profile must grow by the 1.
    Own().nGameLadderClimbed = 1;
    Own().nLadderClimbed = 40;
    Own().aTokens.L0 = 100;
    Send();
    // The same finished record once more; a second booking would show as coins + 950 and two wins.
    Send();
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    EXPECT_EQ(Profile().nTotalChips, coins + 475);
    EXPECT_EQ(Profile().SMW, 1);
    EXPECT_EQ(Profile().nLadderClimbed, 1);
    // The game's own ladders: 1 - 0 + 8.
    EXPECT_EQ(game->TextAt("RankStat/Stat/DataText"), "9");
    EXPECT_EQ(Profile().nSNLRatings, 9);
    ExpectFitForTheSofa();

    game->Focus("RankStat");
    game->Hit(Key::Select);
    EXPECT_EQ(game->TextAt("RankStat/Description/LblPerformance_Rating"), "Performance Rating");
    game->Wait(1.6);
    // TextAt gives no value for a text that is not shown, so this expects the description to have
    // closed by itself.
    EXPECT_FALSE(game->TextAt("RankStat/Description/LblPerformance_Rating"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// Back after a kill, the game took the server's profile once the table had ended: it holds the payout and
// the win already, and the result screen shows them without booking them again.
TEST_F(OnlineTable, AResultThatCameWithTheServersProfileIsShownAndNotBookedAgain) {
    Ui().StartGame();
    Turn(2, 3);
    // The 475 are already in this sum, so booking again would make it 1950. aLastGame names the
    // same table id as the record that follows, which tells the game that the result came with the
    // profile.
    Profile().nTotalChips = 1475;
    Profile().SMW = 1;
    Profile().nLadderClimbed = 1;
    Profile().aLastGame = JsonText(Json{{"_tableId", "t1"},
                                        {"iWonRank", 1},
                                        {"iWonAmount", 475},
                                        {"eGameType", "SNL"},
                                        {"sSysFlag", "won_game"}});
    FinishWon();
    Own().nGameLadderClimbed = 1;
    Own().aTokens.L0 = 100;
    Send();
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_EQ(game->TextAt("PlayerInfo1/CoinsText"), "475");
    EXPECT_EQ(Profile().nTotalChips, 1475u);
    EXPECT_EQ(Profile().SMW, 1);
    EXPECT_EQ(Profile().nLadderClimbed, 1);
}

TEST_F(OnlineTable, APrivateTableListsWinnersByRankAndTheOthersFromTheBottom) {
    Ui().StartGame();
    table.eStatus = "Finished";
    table.eRoomMode = "Private";
    table.vPrivateCode = "01234567";
    table.aPlayers.push_back({._userId = "third", .sName = "Ravi", .iTurnId = 3, .eStatus = "Won"});
    Other().eStatus = "Won";
    Other().iWonRank = 1;
    Own().eStatus = "Lost";
    Own().iMissTurn = 6;
    Own().nGameSnakeBites = 3;
    Own().nSnakeBites = 30;
    const int xp = Profile().nExp;
    Send();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    // A missing row or field becomes an empty text, so the comparison fails with a readable value
    // instead of reading an empty optional.
    const auto row = [this](int index, const char* field) {
        return game->TextAt(fmt::format("PlayerInfo{}/{}", index, field)).value_or("");
    };
    // The extra parentheses keep the commas of the array from splitting the macro's arguments. The
    // order is the ranked winner, then the winner without a rank, then the loser.
    EXPECT_THAT((std::array{row(1, "NameText"), row(2, "NameText"), row(3, "NameText")}),
                ElementsAre("Asha", "Ravi", "Me"));
    // The house takes its tenth of the pot.
    EXPECT_EQ(row(1, "CoinsText"), "450");
    EXPECT_EQ(row(2, "CoinsText"), "Won") << "a win without a place is no place";
    EXPECT_EQ(row(3, "CoinsText"), "Lost");
    EXPECT_EQ(game->TextAt("Image/Stats/RoomCode"), "Room Code: 01234567");
    // The status is a plain "Lost" here, so it is the six missed turns that choose this headline.
    EXPECT_EQ(game->TextAt("congo_Text"), "Auto Moves Exhausted");
    // The snakes of this game: min(0 - 3 - 8, 0).
    EXPECT_EQ(game->TextAt("RankStat/Stat/DataText"), "-11");
    // A lost private game brings no experience but still counts as a loss.
    EXPECT_EQ(Profile().nExp, xp);
    EXPECT_EQ(game->TextAt("XPStat/Stat/DataText"), "+0");
    EXPECT_EQ(Profile().SML, 1);
}

TEST_F(OnlineTable, TheCardsShowMissedTurnsMessagesAndGifts) {
    Ui().StartGame();
    Turn(1, 2);
    Own().iMissTurn = 1;
    Turn(2, 2);
    // A dot pulses for two seconds before it stays red.
    game->Wait(2.1);
    EXPECT_EQ(RedDots("You"), 1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), "You ran out of time!");
    // The count jumps from 1 to 3, and the dots have to follow the record's number instead of
    // adding one for each record.
    Own().iMissTurn = 3;
    Turn(1, 2);
    game->Wait(2.1);
    EXPECT_EQ(RedDots("You"), 3);
    Other().iMissTurn = 9;
    Turn(2, 2);
    game->Wait(2.1);
    // Nine misses are more than there are dots, so the row simply stays full.
    EXPECT_EQ(RedDots("Other"), ServerPlayerProfileSNL::kDots);
    EXPECT_EQ(game->TextAt("Bar/Other/TxtCoins"), "750");
    ExpectFitForTheSofa();

    // A message in mid-animation starts again from the bubble's full size.
    Node& bubble = Ui().Find("Ui2pMP/ProfileCom/ChatMsg");
    const Vec2 size = bubble.Size();
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hello"})");
    game->Wait(0.1);
    Bus().onPresetChatReceive(R"({"a":1,"b":"Well played"})");
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("ProfileCom/ChatMsg/txtChatmsg"), "Well played");
    EXPECT_EQ(bubble.Size(), size);
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileYou/ChatMsg").IsActive());
    game->Wait(4);
    EXPECT_FALSE(bubble.IsActive());
    // Blocked, the opponent's messages show no bubble, and still reach the list of the local player's card.
    std::vector<std::string> listed;
    ServerPlayerProfileSNL::OnCustomChatmsg.Add(
        this, [&](const ChatMessageData& message) { listed.push_back(message.b); });
    UserProfileManager::OnToggleChat(true, "other");
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hush"})");
    game->Step();
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_THAT(listed, ElementsAre("Hush"));
    // Unblocked again, so that the missing bubble below is due to the rule for strangers and not
    // to the block.
    UserProfileManager::OnToggleChat(false, "other");
    ServerPlayerProfileSNL::OnCustomChatmsg.RemoveAll(this);
    // Strangers at a public table exchange no messages of their own.
    Bus().onCustomChatReceive(R"({"a":1,"b":"Call me","isCustomMsg":true})");
    game->Step();
    EXPECT_FALSE(bubble.IsActive());

    auto& sender = Ui().ui2pMp().Other();
    // The gift's id comes as text: one that is no number, one below the range, one above it and an
    // empty one must all be dropped without a gift.
    for (const char* id : {"x", "-1", "100", ""}) {
        Bus().onGiftReceive(fmt::format(R"({{"a":1,"b":"2","c":"{}"}})", id));
        game->Step();
        EXPECT_FALSE(sender.Gift()) << id;
    }
    Bus().onGiftReceive(R"({"a":1,"b":"2","c":"70"})");
    game->Step();
    ASSERT_TRUE(sender.Gift());
    // 70 picks the last sprite of the sheet, so it is the upper edge of the ids that are taken.
    EXPECT_EQ(sender.Gift()->Get<Image>().GetSprite(),
              Resources::Sprites("UI/BvAsset/Spritesheet/OldEmojiIcons").back());
    // Held by a Handle, since the node is destroyed on leaving and a plain reference would then
    // dangle; the handle gives null instead.
    const Handle<Node> gift = sender.Gift();
    Ui().ExitToMenu(false);
    game->Step();
    EXPECT_FALSE(gift.Get()) << "a gift in flight goes with the match";
}

TEST_F(OnlineTable, TheSpinForAVideoLiesOverTheResultAndHoldsItsMenuMeanwhile) {
    Ui().StartGame();
    Turn(2, 3);
    FinishWon();
    Send();
    game->Wait(0.5);
    // The operator's switches keep the offer off.
    EXPECT_EQ(Ui().currentState, InGameState::ResultScreenOnline);
    // Opened by hand, as the offer does not come up by itself here.
    Ui().TransitionState(InGameState::WatchNSpin, true);
    game->Wait(0.5);
    ASSERT_TRUE(WatchAndSpin::spinOn);
    EXPECT_TRUE(Ui().Find("ResultScreenOnline").IsLive()) << "the result stays beneath";
    EXPECT_EQ(game->TextAt("WatchNSpin/Panel/TxtMessage"), Term(Locale::chance_to_double_your_reward_c));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Panel/BtnWatchNow"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-watch-n-spin");
    // The menu button lies under the spin, out of reach of the keys, so its click is raised
    // directly. It must do nothing while spinOn is set; once the spin is closed, Back leads to the
    // menu as usual.
    Ui().Find<Button>("ResultScreenOnline/Image/Stats/BtnMenu").onClick();
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "WatchNSpin");
    EXPECT_EQ(game->Screen(), "InGameUi");

    game->Press("Panel/BtnClose");
    EXPECT_FALSE(WatchAndSpin::spinOn);
    EXPECT_FALSE(Ui().Find("WatchNSpin").IsActive());
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

}  // namespace
}  // namespace Tarvelo::SNL
