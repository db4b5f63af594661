/*
 * Drives one seat's card through an online match: enabling resets the card and subscribes it,
 * LoadPlayerInfo ties it to a player by user id, and later steps look that player up again in the
 * stored table. Activate starts the turn ring, while a turn change, a disable or the end of the
 * time clears it. On the local card a second countdown, for the undo, holds the throw back until
 * it ends or the undo is taken. Chats and gifts reach the cards over a shared bus, so a card first
 * works out whether its own player sent the message.
 */
#include "online/ludo/ProfileServerPlayer.h"

#include "data/IconManager.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/AnimCurves.h"
#include "online/SeatCard.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/TimeManagement.h"
#include "social/chat/ChatController.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(ProfileServerPlayer);

namespace {

constexpr float kGrowthToMiddle = 70;
constexpr float kToastSeconds = 3;
constexpr float kGiftScale = 2;
constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kLevelYellow{1, 1, 0};

TableInit& Stored() { return GamePlayPrefs::GetTableInit(); }

}  // namespace

// Follows the order of activeUsers and is empty while there is no UI manager. Callers use the
// pointers unchecked, so each active seat must have its card.
std::vector<ProfileServerPlayer*> ProfileServerPlayer::Profiles() {
    std::vector<ProfileServerPlayer*> cards;
    const InGameUIManager* ui = InGameUIManager::GetInstance();
    if (!ui) return cards;
    for (User* seat : ui->Controller().activeUsers) cards.push_back(seat->serverPlayerData);
    return cards;
}

// Cards whose player is not in the stored table are passed over, so null means that no seated
// player has this turn id.
ProfileServerPlayer* ProfileServerPlayer::GetProfile(int turnId) {
    for (ProfileServerPlayer* card : Profiles()) {
        const TableInitPlayerData* player = card->PlayerData();
        if (player && player->GetTurnId() == turnId) return card;
    }
    return nullptr;
}

int ProfileServerPlayer::GetTotalPlayers() { return Stored().GetTotalPlayers(); }

// The pointer leads into the stored table itself. Callers here use it within one call and never
// keep it, since a new table may replace the entries.
const TableInitPlayerData* ProfileServerPlayer::PlayerData() const {
    if (userId.empty()) return nullptr;
    const auto& players = Stored().aPlayers;
    const auto found = std::ranges::find(players, userId, &TableInitPlayerData::_userId);
    return found == players.end() ? nullptr : &*found;
}

bool ProfileServerPlayer::IsUser(const std::string& id) const {
    const TableInitPlayerData* user = Stored().GetUser();
    return user && user->_userId == id;
}

bool ProfileServerPlayer::IsPairTable() const { return Stored().GetTotalPlayers() == 2; }

Sprite ProfileServerPlayer::GetLoadedPic() const { return Card().Find<Image>("imgPic/Pic").GetSprite(); }

void ProfileServerPlayer::OnCreate() { giftSprites = Resources::Sprites(GiftScreen::kGiftSheet); }

// Does nothing outside a server game. Handlers look the player up at the time of the press, so
// they can be attached before LoadPlayerInfo has run; until then a press on chat, gift or picture
// is ignored.
void ProfileServerPlayer::OnEnable() {
    if (!InGame().IsServerGame()) return;
    ResetCard();
    Node& card = Card();
    card.Find<Button>("btnChat").onClick.Add(this, [this] {
        if (const TableInitPlayerData* player = PlayerData()) OnClickChat(*player);
    });
    card.Find<Button>("btnGift").onClick.Add(this, [this] {
        if (const TableInitPlayerData* player = PlayerData()) OnClickGift(*player);
    });
    if (!IsLocalCard()) {
        card.Find<Button>("imgPic").onClick.Add(this, [this] {
            if (const TableInitPlayerData* player = PlayerData()) OnClickProfile(*player, GetLoadedPic());
        });
    }
    card.Find<Button>("Undo").onClick.Add(this, &ProfileServerPlayer::OnBtnClickUndo);
    card.Find<Button>("btnHelp").onClick.Add(
        this, [this] { InGame().inGameUIManager->TransitionToState(INGAME_STATE::MULTIPLAYER_HELP); });
    card.Find<Button>("tglAutoMove").onClick.Add(this, &ProfileServerPlayer::OnAutoMoveClicked);

    SocketEventReceiver& bus = Bus();
    bus.onGiftReceive.Add(this, &ProfileServerPlayer::OnGiftReceive);
    bus.onCustomChatReceive.Add(this, &ProfileServerPlayer::OnChatReceive);
    bus.onPresetChatReceive.Add(this, &ProfileServerPlayer::OnChatReceive);
    // The seat in the event is ignored: each card clears its ring at a turn change. Activate for
    // the new seat must therefore come after this event, or its timer would be stopped at once.
    InGame().turnHandler->turnChange.Add(this, [this](int) { Deactivate(); });
    // The amount is not subtracted here; the label is written afresh from the profile's total.
    GiftScreen::onGiftSent.Add(this, [this](std::uint64_t /*amount*/) {
        if (IsLocalCard())
            SetPlainText(Card().Find("ChipGemsHolder/imgCoins/txtAmount"),
                         FormatAmount(Profile().nTotalChips));
    });
    // The toggle events name a player, not a seat, and reach all subscribed cards, so each one
    // compares the id with its own.
    UserProfileManager::OnToggleChat.Add(this, [this](bool isOn, const std::string& id) {
        if (id == userId) isChatBlocked = isOn;
    });
    UserProfileManager::OnToggleGift.Add(this, [this](bool isOn, const std::string& id) {
        if (id == userId) isGiftBlocked = isOn;
    });
}

// A card that was filled is cleaned up even if the mode is no longer a server game by now. Only a
// card without a player in another mode is skipped.
void ProfileServerPlayer::OnDisable() {
    if (!InGame().IsServerGame() && userId.empty()) return;
    Node& card = Card();
    for (const char* button : {"btnChat", "btnGift", "imgPic", "Undo", "btnHelp", "tglAutoMove"})
        card.Find<Button>(button).onClick.RemoveAll(this);
    SocketEventReceiver& bus = Bus();
    for (auto* event : {&bus.onGiftReceive, &bus.onCustomChatReceive, &bus.onPresetChatReceive})
        event->RemoveAll(this);
    InGame().turnHandler->turnChange.RemoveAll(this);
    GiftScreen::onGiftSent.RemoveAll(this);
    UserProfileManager::OnToggleChat.RemoveAll(this);
    UserProfileManager::OnToggleGift.RemoveAll(this);
    // Has to run before userId is cleared, because Deactivate resets the ring only on a card that
    // has a player.
    Deactivate();
    isChatBlocked = isGiftBlocked = false;
    // Stopping the routine skips its last line, which would have cleared giftInstance, so the
    // flight is ended by hand.
    giftRoutine.Stop();
    SeatCard::EndGiftFlight(giftInstance);
    userId.clear();
}

// Brings the card to its look before a player is known: dots off, no gems, no bubble, an empty
// turn ring and a full undo ring.
void ProfileServerPlayer::ResetCard() {
    Node& card = Card();
    card.Find("tglAutoMove").SetActive(false);
    card.Find<Text>("txtLvl").SetColor(kLevelYellow);
    for (int dot = 0; dot < maxAutoMove; ++dot) {
        auto& toggle = card.Find<Toggle>(fmt::format("autoMove{}", dot));
        toggle.SetIsOn(false);
        toggle.GetNode().SetScale(1);
    }
    UpdateGemsValue(GamePlayPrefs::UndoCounter.Get());
    card.Find("ChipGemsHolder/imgGems").SetActive(false);
    card.Find<Button>("btnChat").SetEnabled(true);
    card.Find("chatmsg").SetActive(false);
    card.Set("timerFill", 0.0);
    card.Set("undoFill", 1.0);
}

void ProfileServerPlayer::LoadPlayerInfo(const TableInitPlayerData& player) {
    Node& card = Card();
    const TableInit& table = Stored();
    const bool isLocal = IsLocalCard();
    // Set first, as PlayerData finds nothing while the id is empty.
    userId = player._userId;
    Seat().dispName = player.sName;
    SetPlainText(card.Find("TxtName"), player.sName);
    SetTerm(card.Find("txtLvl"), Locale::Lvl_d1, {std::to_string(player.nLevel)});
    // Other players' coins are shown less the table's stake: a total of 5000 at a table with
    // iLobbyChips 500 reads 4500. The local card shows the profile's own total with nothing taken
    // off.
    const std::int64_t coins = isLocal ? Profile().nTotalChips : player.nTotalChips - table.iLobbyChips;
    SetPlainText(card.Find("ChipGemsHolder/imgCoins/txtAmount"), FormatAmount(coins));
    SetCountryDetail(player.sCountryCode);

    auto& picture = card.Find<Image>("imgPic/Pic");
    isLocal ? ProfilePicHandler::ShowOwnPicture(picture)
            : ProfilePicHandler::GetProfilePic(player.sImage, picture, FBImageSize::SMALL);
    card.Find("btnGift").SetActive(!isLocal);
    // The player's own picture opens nothing, so the remote passes over it.
    card.Find("imgPic").Set("navigable", !isLocal);
    // The card is taller than the seat's, and grows towards the middle, clear of the buttons at the edges.
    // At a table of four a card lies above each lower one, which then keeps its place: the undo and
    // auto-move buttons over it need the room between the two.
    const bool isUpper = card.Position().y > 0;
    // An upper card at y 300 moves to 230. A lower one at y -300 moves to -230, but only with at
    // most two players. The shift is added to the current position, so a second call without a new
    // layout would move the card again.
    if (isUpper || table.GetTotalPlayers() <= 2)
        card.SetPosition(card.Position() + Vec2{0, (isUpper ? -1.f : 1.f) * kGrowthToMiddle});
    card.Find("Undo").SetActive(isLocal && table.bUndo != 0);
    // Turns missed before loading count as already animated, so a player who joins the screen with
    // earlier misses does not replay them. The clamp keeps the counter within the number of dots.
    autoMoveCounter = std::clamp(player.iMissTurn, 0, maxAutoMove);
    for (int dot = 0; dot < maxAutoMove; ++dot)
        card.Find<Toggle>(fmt::format("autoMove{}", dot)).SetIsOn(false);
    card.Find("ChipGemsHolder/imgGems").SetActive(table.IsUndoEnabled());
    SetPlainText(card.Find("ChipGemsHolder/imgGems/txtGemsAmount"), FormatAmount(player.nTotalGems));
}

// An empty code, "EARTH" and "0" stand for no country: they get flag 0 and return before the name
// label is touched. For other codes the two placeholder names are both shown as "Earth".
void ProfileServerPlayer::SetCountryDetail(const std::string& code) {
    Node& card = Card();
    const IconManager& icons = *Root().iconManager;
    auto& flag = card.Find<Image>("imgFlag");
    if (code.empty() || code == "EARTH" || code == "0") return flag.SetSprite(icons.Flag(0));
    const std::string name = icons.GetCountryDetail(code, &flag);
    SetPlainText(card.Find("txtCountry"), name == "EARTH" || name == "Select Your Country" ? "Earth" : name);
}

// Clearing isUndoTimerPlayed is what lets ActivateUndoTimer run again in the new turn.
void ProfileServerPlayer::Activate() {
    isUndoTimerPlayed = isUndoUsed = false;
    RestartRoutine(runTimerRoutine, RunTimer());
}

// May be called at any time, also when no timer runs. The nodes are left alone on a card without a
// player.
void ProfileServerPlayer::Deactivate() {
    runTimerRoutine.Stop();
    if (!userId.empty()) {
        Card().Set("timerFill", 0.0);
        Card().Find("TurnRing").SetScale(1);
    }
    Sounds().StopSFX(clockTickSFX);
}

Routine ProfileServerPlayer::RunTimer() {
    Node& card = Card();
    TurnHandler& turns = *InGame().turnHandler;
    // Filled before the deadline is looked up, so a turn without one shows a full ring until
    // Deactivate empties it.
    card.Set("timerFill", 1.0);
    const float length = turns.maxTurnTimer;
    // A table without a deadline ends no turn: the server's next record will.
    const std::optional<float> left = SeatCard::TurnSecondsLeft();
    if (!left) co_return;
    // The remaining time lives in the shared TurnHandler, not in this card, and the loop runs for
    // as long as it is above zero.
    turns.currTimer = *left;
    card.Set("timerColor", kGreen);
    SeatCard::TurnRing ring;
    float shownFill = 1;
    bool isRed = false;
    while (turns.currTimer > 0) {
        const SeatCard::TurnRing::Frame frame = ring.Advance(turns.currTimer, DeltaTime());
        // The node is written only when the fill changes. shownFill starts at 1 to match the full
        // ring set above.
        if (const float fill = SeatCard::TurnRing::Fill(turns.currTimer, length); fill != shownFill)
            card.Set("timerFill", shownFill = fill);
        // The colour changes on the one frame that reports it; isRed remembers it, so that the
        // ring keeps pulsing on later frames.
        if (frame.turnsRed) {
            card.Set("timerColor", kRed);
            isRed = true;
        }
        if (frame.ticks) clockTickSFX = Sounds().PlaySFX(Sound::CLOCK_TICK);
        if (isRed) card.Find("TurnRing").SetScale(ring.Pulse());
        co_await NextFrame();
    }
    // Reached only when the time has run out, since Deactivate stops the routine before this
    // point. Dice and pawns are then closed, so the player can no longer throw or pick in a turn
    // that is over.
    card.Set("timerFill", 0.0);
    card.Find("TurnRing").SetScale(1);
    Sounds().StopSFX(clockTickSFX);
    Seat().panel->Dice().SetInteractable(false);
    Seat().userAction->DeactivatePawns();
}

void ProfileServerPlayer::ChangeAutoMoveBtnVisibility(bool isVisible) {
    Card().Find("tglAutoMove").SetActive(isVisible);
}

// Only asks the server for the change; nothing on the card is switched here.
void ProfileServerPlayer::OnAutoMoveClicked() {
    Root().socketHandler->CallEmit("changeAutoStatus", {{"_tableId", Stored()._id}});
    InGame().tvBtnHandler->CloseInGameTutorial();
}

// CountMisses compares the table's missed turns with those already animated. It yields how many
// dots are lit and, if there is a new miss, the index of the dot to animate.
void ProfileServerPlayer::UpdateAutoMoveCounter() {
    const TableInitPlayerData* player = PlayerData();
    if (!player) return;
    const SeatCard::Misses misses = SeatCard::CountMisses(player->iMissTurn, autoMoveCounter);
    Node& card = Card();
    for (int dot = 0; dot < misses.red; ++dot)
        card.Find<Toggle>(fmt::format("autoMove{}", dot)).SetIsOn(true);
    if (!misses.pulse) return;
    if (IsLocalCard()) Screens().ShowToast(Locale::You_ran_out_of_time_, kToastSeconds);
    auto& dot = card.Find<Toggle>(fmt::format("autoMove{}", *misses.pulse));
    // Switched off even if the loop above has just lit it, so that the animation starts from an
    // unlit dot.
    dot.SetIsOn(false);
    if (AnimCurves* curves = AnimCurves::Instance()) curves->PlayMissTurnAnim(dot);
}

// Undo.

void ProfileServerPlayer::EmitThrowDiceValue() {
    if (!IsLocalCard()) return;
    // Without undo the throw goes out at once. With undo it waits for the countdown: before it has
    // started and while it runs nothing is sent, and once it has ended or the undo is taken the
    // call goes through.
    if (!InGame().IsUndoEnable() || (isUndoTimerPlayed && !isUndoTimerInProgress))
        InGame().requestHandler->EmitThrowDice();
}

// Runs once a turn, as isUndoTimerPlayed blocks a second start until Activate or
// DeactivateUndoTimer clears it. Both flags are set before the routine starts, so
// EmitThrowDiceValue already holds the throw back.
void ProfileServerPlayer::ActivateUndoTimer() {
    if (!InGame().IsUndoEnable() || isUndoTimerPlayed || !IsLocalCard()) return;
    isUndoTimerInProgress = isUndoTimerPlayed = true;
    // The button is shown only when bUndo is not 0, so the focus moves under the same condition.
    if (Stored().bUndo != 0) InGame().tvBtnHandler->Focus(Card().Find<Button>("Undo"));
    RestartRoutine(undoRunTimerRoutine, RunUndoTimer());
}

Routine ProfileServerPlayer::RunUndoTimer() {
    Node& card = Card();
    const float length = static_cast<float>(GameData().Get_undoTimer());
    card.Set("undoFill", 1.0);
    // With a length of 4 seconds the ring stands at 0.75 after one second. A length of 0 skips the
    // loop and sends the throw straight away.
    for (float elapsed = 0; elapsed < length; elapsed += DeltaTime()) {
        card.Set("undoFill", 1 - elapsed / length);
        co_await NextFrame();
    }
    // Must be cleared before EmitThrowDiceValue, which sends nothing while the countdown is in
    // progress.
    isUndoTimerInProgress = false;
    card.Set("undoFill", 1.0);
    EmitThrowDiceValue();
}

Button* ProfileServerPlayer::UndoOnOffer() const {
    if (!isUndoTimerInProgress || !IsLocalCard()) return nullptr;
    Node* undo = Card().TryFind("Undo");
    return undo && undo->IsLive() ? &undo->Get<Button>() : nullptr;
}

// Cancels a running countdown without sending the throw. Clearing isUndoTimerPlayed as well allows
// a fresh countdown in the same turn and keeps EmitThrowDiceValue shut until that one has ended.
void ProfileServerPlayer::DeactivateUndoTimer() {
    if (!InGame().IsUndoEnable() || !isUndoTimerInProgress || !IsLocalCard()) return;
    undoRunTimerRoutine.Stop();
    Card().Set("undoFill", 1.0);
    isUndoTimerPlayed = isUndoTimerInProgress = false;
}

// The undo counter k is the index of the next price. With prices 5 and 10, k = 1 costs 10, k = 2
// has no price and leads to the diamonds popup, and k = 3 returns at once.
void ProfileServerPlayer::OnBtnClickUndo() {
    const std::vector<std::uint32_t>* prices = GamePlayPrefs::GetUndoGemArray();
    const int n = prices ? static_cast<int>(prices->size()) : 0;
    const int k = GamePlayPrefs::UndoCounter.Get();
    if (k > n) return;
    // Outside the countdown there is no roll to take back, so the press only opens the
    // explanation.
    if (!isUndoTimerInProgress)
        return OnClickUndoEvent(Locale::Undo_Dice_Roll, Locale::Get_a_chance_to_undo_your_dice);
    // Both the table's word and the wallet must cover the price, which an undo past the list has not.
    const TableInitPlayerData* player = PlayerData();
    const std::int64_t price = prices && k >= 0 && k < n ? std::int64_t{(*prices)[k]} : -1;
    if (!player || price < 0 || player->nTotalGems < price ||
        Profile().nTotalGems < static_cast<std::uint64_t>(price))
        return OnClickUndoEvent(Locale::Out_of_Diamonds, Locale::Not_enough_diamonds_to_Undo_yo);
    if (isUndoUsed) return;

    isUndoUsed = true;
    // A countdown left running would end by sending the throw on its own. isUndoTimerPlayed stays
    // true, so with the progress flag cleared EmitThrowDiceValue now lets the throw pass.
    undoRunTimerRoutine.Stop();
    Card().Set("undoFill", 1.0);
    isUndoTimerInProgress = false;
    DiceHandler& dice = *Seat().diceHandler;
    // The stored value carries both rolls: with 46 the first roll was 4 and the replacement is 6.
    // It must be in place before OnClickDice, which would otherwise work with the first roll.
    if (dice.turnData) dice.turnData->dice = InGameSocketWrapper::ProcessDiceValue(Stored().iDiceValue, true);
    dice.OnClickDice();
    // Closes the pawns, so that none can be picked on the strength of the roll just undone.
    Seat().userAction->DeactivatePawns();
    // Takes the old k, because that is the index of the price being paid; the counter goes up only
    // afterwards. The analytics name counts from 1, so k = 0 logs "undo_1".
    OnUndoUsed(k);
    AnalyticsManager& analytics = *Root().analyticsManager;
    analytics.LogEvent(fmt::format("undo_{}", k + 1));
    GamePlayPrefs::SetUndoCounter(k + 1);
    analytics.LogEvent("undo", "OMP_Popular_Undo", "OMP_Popular_Undo");
    UpdateGemsValue(k + 1);
}

// Checks the price index again before the list is read, and shows the wallet's total only after
// the removal.
void ProfileServerPlayer::OnUndoUsed(int undoCounter) {
    const TableInitPlayerData* player = PlayerData();
    const std::vector<std::uint32_t>* prices = GamePlayPrefs::GetUndoGemArray();
    if (!player || player->nTotalGems < 0 || !prices || undoCounter >= std::ssize(*prices)) return;
    Root().inventoryManager->RemoveDiamonds((*prices)[undoCounter], false);
    SetPlainText(Card().Find("ChipGemsHolder/imgGems/txtGemsAmount"), FormatAmount(Profile().nTotalGems));
}

// Shows the price of the next undo, or hides the badge once the list is used up.
void ProfileServerPlayer::UpdateGemsValue(int undoCounter) {
    const std::vector<std::uint32_t>* prices = GamePlayPrefs::GetUndoGemArray();
    Node& badge = Card().Find("Undo/UndoValueBg");
    const bool hasPrice = prices && undoCounter < std::ssize(*prices);
    badge.SetActive(hasPrice);
    if (hasPrice) return ShowUpdateGems(static_cast<int>((*prices)[undoCounter]));
    // Holds the saved counter at the length of the list: with three prices a saved 5 becomes 3.
    // The comparison avoids writing the same value again.
    if (prices && InGame().IsServerGame() && GamePlayPrefs::UndoCounter.Get() != std::ssize(*prices))
        GamePlayPrefs::SetUndoCounter(static_cast<int>(prices->size()));
}

void ProfileServerPlayer::ShowUpdateGems(int price) {
    SetPlainText(Card().Find("Undo/UndoValueBg/Text"), std::to_string(price));
}

void ProfileServerPlayer::OnClickUndoEvent(int headerKey, int bodyKey) {
    OnClickUndo(Stored(), headerKey, bodyKey);
}

// Chat and gifts.

int ProfileServerPlayer::SenderSeat(const ChatMessageData& message) const {
    constexpr int kFourthTurnId = 3;
    // Senders are numbered from 1, so at a table of four a 4 becomes turn id 3. At a table of two
    // a 3 is read as 2, which gives turn id 1. ProcessTurnId then turns the id into a seat, and
    // anything below 1 gives -1.
    const int sender = IsPairTable() && message.a == kFourthTurnId ? 2 : message.a;
    if (sender < 1 || Stored().GetTotalPlayers() == 0) return -1;
    return Stored().ProcessTurnId(sender - 1);
}

// Runs on each subscribed card for the same message. A malformed text, a card without a player or
// a message that IsHeard rejects ends it early.
void ProfileServerPlayer::OnChatReceive(const std::string& payload) {
    const std::optional<ChatMessageData> message = ChatMessageData::Read(payload);
    const TableInitPlayerData* player = PlayerData();
    if (!message || !player) return;
    const TableInit& table = Stored();
    const auto& chat = InGame().inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN).Get<ChatController>();
    if (!SeatCard::IsHeard(*message, table, InGame().GetGameMode() == GameMode::publicMP,
                           chat.arePlayersBuddies))
        return;
    if (isChatBlocked) return;
    // Both sides go through ProcessTurnId, so seats are compared with seats, and the bubble
    // appears on the sender's card alone.
    if (SenderSeat(*message) == table.ProcessTurnId(player->GetTurnId())) ShowChatmsg(message->b);
    // Raised from the local card only; otherwise one message would be reported once for each card.
    if (OnCustomChatmsg.Count() > 0 && IsLocalCard()) OnCustomChatmsg(*message);
}

void ProfileServerPlayer::ShowChatmsg(const std::string& text) {
    SetPlainText(Card().Find("chatmsg/txtChatmsg"), text);
    // A new message cuts off the bubble still showing and starts its own from the beginning.
    RestartRoutine(chatRoutine, PlayChatMsgAnim());
    Sounds().PlaySFX(Sound::CHAT);
}

Routine ProfileServerPlayer::PlayChatMsgAnim() {
    Node& bubble = Card().Find("chatmsg");
    // The resting place is the layout's, so a message in mid-animation does not shrink the next bubble.
    const Vec2 size{bubble.Config<float>("restingWidth"), bubble.Config<float>("restingHeight")};
    // Drops the offset an interrupted animation may have left, so that Position() below reads the
    // resting place.
    bubble.ClearPosition();
    co_await SeatCard::PlayBubble(&bubble, bubble.Position(), size);
    bubble.ClearPosition();
    Card().Find<Button>("btnChat").SetEnabled(true);
}

void ProfileServerPlayer::OnGiftReceive(const std::string& payload) {
    Log::Info("OnChatOrGiftReceive response: {}", payload);
    const std::optional<ChatMessageData> message = ChatMessageData::Read(payload);
    const TableInitPlayerData* player = PlayerData();
    // The block belongs to the sender's card, since only that card goes on past the seat check
    // below.
    if (!message || !player || isGiftBlocked || !SeatCard::GiftIdOf(message->c)) return;
    const TableInit& table = Stored();
    const int ownSeat = table.ProcessTurnId(player->GetTurnId());
    if (SenderSeat(*message) != ownSeat) return;

    ProfileServerPlayer* receiver = nullptr;
    // With two players the receiver is simply the other one, on seat 0 or 2, and the message's
    // receiver field is not read.
    if (IsPairTable()) {
        const InGameUIManager* ui = InGameUIManager::GetInstance();
        if (User* seat = ui ? ui->Controller().SeatedUser(ownSeat != 0 ? 0 : 2) : nullptr)
            receiver = seat->serverPlayerData;
    } else {
        for (ProfileServerPlayer* card : Profiles()) {
            const TableInitPlayerData* other = card->PlayerData();
            // The receiver comes as text counted from 1: "3" means the player with turn id 2.
            if (other && std::to_string(other->GetTurnId() + 1) == message->b) {
                receiver = card;
                break;
            }
        }
    }
    if (receiver) ShowGiftAnimation(*message, *receiver);
}

void ProfileServerPlayer::ShowGiftAnimation(const ChatMessageData& message, ProfileServerPlayer& receiver) {
    const std::optional<int> giftId = SeatCard::GiftIdOf(message.c);
    if (!giftId) return;
    // The flight runs between the lower edges of the pictures: a centre at y 200 with a height of
    // 80 gives 160. Both points are taken once, before the start.
    const auto bottomOf = [](const Node& picture) {
        return picture.WorldPosition() - Vec2{0, picture.Size().y / 2};
    };
    const Vec2 from = bottomOf(Card().Find("imgPic"));
    const Vec2 to = bottomOf(receiver.Card().Find("imgPic"));
    RestartRoutine(giftRoutine, FlyGift(*giftId, from, to));
}

Routine ProfileServerPlayer::FlyGift(int giftId, Vec2 from, Vec2 to) {
    // A restart abandons the previous flight midway, so its gift is ended here before giftInstance
    // is overwritten.
    SeatCard::EndGiftFlight(giftInstance);
    // Above every card, so that it crosses the board in sight.
    Node& gift = InGame().gamePlay->Instantiate("social/gifts/GiftObj");
    giftInstance = &gift;
    gift.SetScale(kGiftScale);
    // An id past the sheet takes the last sprite: id 12 with ten sprites uses index 9. With no
    // sprites loaded the prefab keeps its own picture.
    if (!giftSprites.empty())
        gift.Get<Image>().SetSprite(giftSprites[std::min<std::size_t>(giftId, giftSprites.size() - 1)]);
    co_await SeatCard::FlyGift(&gift, giftId, from, to);
    // The flight is complete, so neither the next gift nor OnDisable has one to end.
    giftInstance = nullptr;
}

}  // namespace Tarvelo
