/*
 * Runs a player's card, from filling in the texts to the turn ring and the messages of the table.
 * LoadReferences must come first, with profileRoot already set; SetPlayer then says whose card it
 * is, and SetUI draws it. The turn ring is a routine that shares its remaining time with the match
 * controller through currTimer and rolls the die for a local player who lets the time run out.
 * Table events reach the card while it is enabled, and it compares their turn or user id with its
 * own player before it reacts.
 */
#include "online/snl/ServerPlayerProfileSNL.h"

#include "data/IconManager.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketHandler.h"
#include "online/AnimCurves.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/time/TimeManagement.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMessageData.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(ServerPlayerProfileSNL);

namespace {

constexpr Color kTimerGreen = Color::FromBytes(31, 184, 90);
constexpr Color kTimerRed = Color::FromBytes(232, 67, 76);
constexpr float kMissToastSeconds = 3;
constexpr float kGiftScale = 2;

const TableInit& Table() { return GamePlayPrefs::GetTableInit(); }
InGameUi& Ui() { return GameControllerSNL::GetInstance()->inGameUi(); }

// The cards of the layout, in the order of their nodes.
std::vector<ServerPlayerProfileSNL*> Profiles() {
    // Built anew at each call from the direct children of the layout, so a card that is not live
    // drops out without any list to keep up to date.
    std::vector<ServerPlayerProfileSNL*> cards;
    for (Node* child : Ui().Find("Ui2pMP").Children()) {
        auto* card = child->TryGet<ServerPlayerProfileSNL>();
        if (card && card->IsLive()) cards.push_back(card);
    }
    return cards;
}

}  // namespace

float SecondsUntil(std::string_view deadline, DateTime now) {
    return SeatCard::SecondsUntil(deadline, now).value_or(0);
}

// Where SeatCard has no answer this gives 0, which RunTimer takes as a turn whose time is already
// up.
float TurnSecondsLeft() { return SeatCard::TurnSecondsLeft().value_or(0); }

// Looks up the nodes under the card and under profileRoot, which therefore has to be set before
// the call. The dots are numbered from 1 in the scene, so index 0 is "AutoMove1".
void ServerPlayerProfileSNL::LoadReferences() {
    imgProfile = &Find("ImgPic");
    btnProfile = &Find<Button>("ImgPic");
    imgTimer = &Find<Image>("ImgTimer");
    for (int dot = 0; dot < kDots; ++dot) {
        imgAutoMoves[dot] = &profileRoot->Find<Image>(fmt::format("ImgToken/AutoMove{}", dot + 1));
        imgAutoMoves[dot]->SetSprite(AnimCurves::greenDot);
    }
    btnChat = &Find<Button>("BtnChat");
    btnGift = &Find<Button>("BtnGift");
    chatMsg = &Find("ChatMsg");
    chatRestingPosition = chatMsg->Position();
    chatRestingSize = chatMsg->Size();
    giftSprites = Resources::Sprites(GiftScreen::kGiftSheet);
    AddListeners();
}

void ServerPlayerProfileSNL::AddListeners() {
    btnProfile->onClick.Add(this, &ServerPlayerProfileSNL::OnClickProfile);
    btnChat->onClick.Add(this, &ServerPlayerProfileSNL::OnClickChat);
    btnGift->onClick.Add(this, &ServerPlayerProfileSNL::OnClickGift);
}

void ServerPlayerProfileSNL::OnEnable() {
    AddExternalListeners();
    Log::Debug("profiles: {0}", Profiles().size());
    if (chatMsg) chatMsg->SetActive(false);
}

// Can run before LoadReferences, as StopTimer returns early while there is no ring. Clearing both
// blocks here means that a block lasts no longer than the match in which it was made.
void ServerPlayerProfileSNL::OnDisable() {
    RemoveExternalListeners();
    StopTimer();
    isChatBlocked = isGiftBlocked = false;
    // A gift still flying would stay on the screen after the match.
    giftRoutine.Stop();
    SeatCard::EndGiftFlight(gift);
}

// What is added here must also be removed in RemoveExternalListeners, or a disabled card would go
// on reacting to the table.
void ServerPlayerProfileSNL::AddExternalListeners() {
    SocketEventReceiver& bus = Bus();
    GiftScreen::onGiftSent.Add(this, &ServerPlayerProfileSNL::OnGiftSent);
    bus.onGiftReceive.Add(this, &ServerPlayerProfileSNL::OnChatReceive);
    bus.onCustomChatReceive.Add(this, &ServerPlayerProfileSNL::OnCustomChatReceived);
    bus.onPresetChatReceive.Add(this, &ServerPlayerProfileSNL::OnPresetChatReceived);
    Ui().board().Dice().diceRolled.Add(this, &ServerPlayerProfileSNL::diceRoll);
    UserProfileManager::OnToggleChat.Add(this, &ServerPlayerProfileSNL::OnToggleChat);
    UserProfileManager::OnToggleGift.Add(this, &ServerPlayerProfileSNL::OnToggleGift);
}

void ServerPlayerProfileSNL::RemoveExternalListeners() {
    SocketEventReceiver& bus = Bus();
    GiftScreen::onGiftSent.Remove(this, &ServerPlayerProfileSNL::OnGiftSent);
    bus.onGiftReceive.Remove(this, &ServerPlayerProfileSNL::OnChatReceive);
    bus.onCustomChatReceive.Remove(this, &ServerPlayerProfileSNL::OnCustomChatReceived);
    bus.onPresetChatReceive.Remove(this, &ServerPlayerProfileSNL::OnPresetChatReceived);
    Ui().board().Dice().diceRolled.Remove(this, &ServerPlayerProfileSNL::diceRoll);
    UserProfileManager::OnToggleChat.Remove(this, &ServerPlayerProfileSNL::OnToggleChat);
    UserProfileManager::OnToggleGift.Remove(this, &ServerPlayerProfileSNL::OnToggleGift);
}

// Starts the counter at the misses the player already has, so that they count as shown and are not
// announced again. The clamp keeps it within the dots: a record with -1 gives 0, and one above
// kDots gives kDots.
void ServerPlayerProfileSNL::SetPlayer(const TableInitPlayerData& player) {
    playerData = player;
    missTurnCounter = std::clamp(player.iMissTurn, 0, kDots);
}

// Finds the player by user id in the current record, and falls back to the copy from SetPlayer
// when they are no longer seated. The reference points into one of the two, so use it at once and
// do not keep it across a new record.
const TableInitPlayerData& ServerPlayerProfileSNL::Player() const {
    const auto& players = Table().aPlayers;
    const auto found = std::ranges::find(players, playerData._userId, &TableInitPlayerData::_userId);
    return found == players.end() ? playerData : *found;
}

bool ServerPlayerProfileSNL::IsUser(const std::string& userId) {
    const TableInitPlayerData* user = Table().GetUser();
    return user && user->_userId == userId;
}

ServerPlayerProfileSNL* ServerPlayerProfileSNL::GetProfile(int userId) {
    for (ServerPlayerProfileSNL* card : Profiles()) {
        if (card->Player().GetTurnId() == userId) return card;
    }
    return nullptr;
}

void ServerPlayerProfileSNL::SetUI() {
    // SetAutoMoveUI paints misses red but does not clear old ones, so the dots go back to green
    // first. Otherwise a new match would show those of the last.
    for (Image* dot : imgAutoMoves) dot->SetSprite(AnimCurves::greenDot);
    const TableInitPlayerData& player = Player();
    const bool isUser = IsUser();
    // The local player's coins come from their own profile, the opponent's from the table less
    // iLobbyChips: 5000 with 500 of those shows 4500.
    const std::int64_t coins = isUser ? static_cast<std::int64_t>(Profile().nTotalChips)
                                      : player.nTotalChips - std::int64_t{Table().iLobbyChips};
    SetPlainText(profileRoot->Find("TxtCoins"), FormatAmount(coins));
    SetTerm(profileRoot->Find("TxtLevel"), Locale::Lvl_d1, {std::to_string(player.nLevel)});
    SetPlainText(Find("TxtCountry"),
                 Root().iconManager->GetCountryDetail(player.sCountryCode, &Find<Image>("ImgFlag")));
    Image& picture = imgProfile->Get<Image>();
    if (isUser) {
        ProfilePicHandler::ShowOwnPicture(picture);
        SetTerm(profileRoot->Find("TxtName"), Locale::You);
    } else {
        ProfilePicHandler::GetProfilePic(player.sImage, picture, FBImageSize::SMALL);
        SetPlainText(profileRoot->Find("TxtName"), player.sName);
    }
    SetAutoMoveUI();
}

// Compares the misses in the record with those already shown. Settled ones turn red at once; a new
// one, if there is one, is the dot at index `pulse`, set to green before its animation starts. The
// toast appears for the local player's own miss, not for the opponent's.
void ServerPlayerProfileSNL::SetAutoMoveUI() {
    const SeatCard::Misses misses = SeatCard::CountMisses(Player().iMissTurn, missTurnCounter);
    for (int dot = 0; dot < misses.red; ++dot) imgAutoMoves[dot]->SetSprite(AnimCurves::redDot);
    if (!misses.pulse) return;
    if (IsUser()) Screens().ShowToast(Locale::You_ran_out_of_time_, kMissToastSeconds);
    Image& newest = *imgAutoMoves[*misses.pulse];
    newest.SetSprite(AnimCurves::greenDot);
    Root().animCurves->PlayMissTurnAnim(newest);
}

Sprite ServerPlayerProfileSNL::GetLoadedPic() const { return imgProfile->Get<Image>().GetSprite(); }

void ServerPlayerProfileSNL::CheckAnim() {
    // The counter is also the index of the next dot: 1 pulses the second. At kDots there is no
    // such dot, and the index would run past the array.
    if (missTurnCounter < kDots) Root().animCurves->PlayMissTurnAnim(*imgAutoMoves[missTurnCounter]);
}

// Stops the ring still running first, as two routines would both work on currTimer. Clearing
// diceRolled lets the new turn roll by itself if its time runs out.
void ServerPlayerProfileSNL::StartTimer() {
    timerRoutine.Stop();
    timerRoutine = StartRoutine(RunTimer());
    diceRolled = false;
}

void ServerPlayerProfileSNL::StopTimer() {
    timerRoutine.Stop();
    if (!imgTimer) return;
    imgTimer->SetFillAmount(0);
    BeatTurnRing(1);
}

// The ring and its track.
void ServerPlayerProfileSNL::BeatTurnRing(float scale) {
    imgTimer->GetNode().SetScale(scale);
    Find("TurnTrack").SetScale(scale);
}

Routine ServerPlayerProfileSNL::RunTimer() {
    InGameController& match = Ui().inGameController();
    // At least 1, so that a match without a turn length still gives the fill a usable divisor.
    const float maximum = std::max(match.maxTurnTimer, 1.0f);
    imgTimer->SetFillAmount(1);
    imgTimer->SetColor(kTimerGreen);
    match.currTimer = TurnSecondsLeft();
    SeatCard::TurnRing ring;
    float shownFill = 1;
    bool isRed = false;
    for (;;) {
        // currTimer is read again in each frame, so a value written from outside, as Ui2pMP does
        // when the application regains focus, takes effect without a restart.
        if (match.currTimer <= 0) {
            imgTimer->SetFillAmount(0);
            BeatTurnRing(1);
            // Asks whose turn it is, not whose card this is. Without the check on diceRolled, a
            // player who rolled in time would get a second roll when the ring runs out.
            if (Ui().Find<SNLSocketWrapper>("Game").IsUserTurn() && !diceRolled)
                Ui().board().Dice().RollDice();
            co_return;
        }
        const SeatCard::TurnRing::Frame frame = ring.Advance(match.currTimer, DeltaTime());
        // Sets the image only when the fill has changed; shownFill starts at 1 to match the full
        // ring set above.
        if (const float fill = SeatCard::TurnRing::Fill(match.currTimer, maximum); fill != shownFill)
            imgTimer->SetFillAmount(shownFill = fill);
        if (frame.turnsRed) {
            imgTimer->SetColor(kTimerRed);
            isRed = true;
        }
        if (frame.ticks) Sounds().PlaySFX(Sound::CLOCK_TICK);
        // The beat goes on in every frame after the ring turns red, so the flag has to outlive the
        // one frame that reports turnsRed.
        if (isRed) BeatTurnRing(ring.Pulse());
        co_await NextFrame();
    }
}

// Both cards hear the roll. One made on the opponent's turn leaves the flag false.
void ServerPlayerProfileSNL::diceRoll() { diceRolled = Ui().Find<SNLSocketWrapper>("Game").IsUserTurn(); }

void ServerPlayerProfileSNL::SetButtonsInteractable(bool interactable) {
    for (Button* button : {btnProfile, btnChat, btnGift}) button->SetInteractable(interactable);
}

void ServerPlayerProfileSNL::OnClickProfile() {
    PlayClick();
    Ui().userProfileManager().OnProfileClickReceive(Player(), GetLoadedPic());
}

void ServerPlayerProfileSNL::OnClickChat() { Ui().chatController().OnClickChat(Player()); }
void ServerPlayerProfileSNL::OnClickGift() { Ui().giftScreen().OnGiftBtnClicked(Player()); }

void ServerPlayerProfileSNL::OnToggleChat(bool isOn, const std::string& userId) {
    if (userId == Player()._userId) isChatBlocked = isOn;
}

void ServerPlayerProfileSNL::OnToggleGift(bool isOn, const std::string& userId) {
    if (userId == Player()._userId) isGiftBlocked = isOn;
}

void ServerPlayerProfileSNL::OnGiftSent(std::uint64_t /*amount*/) {
    // Reads the balance again from the profile and does not use the amount passed in.
    if (IsUser()) SetPlainText(profileRoot->Find("TxtCoins"), FormatAmount(Profile().nTotalChips));
}

bool ServerPlayerProfileSNL::IsSender(const ChatMessageData& message) const {
    // The sender's seat in a message counts from 1 and GetTurnId from 0, so a message with 2
    // belongs to the player with turn id 1.
    return Table().ProcessTurnId(message.a - 1) == Table().ProcessTurnId(Player().GetTurnId());
}

void ServerPlayerProfileSNL::OnTableChat(const std::string& response) {
    const std::optional<ChatMessageData> message = ChatMessageData::Read(response);
    if (!message || !SeatCard::IsHeard(*message, Table(), SNLConstants::IsMode(GameMode::publicMP),
                                       Ui().chatController().arePlayersBuddies))
        return;
    if (isChatBlocked) return;
    if (IsSender(*message)) ShowChatmsg(message->b);
    // Both cards get here with the same message. Raising the static event from the local player's
    // card alone keeps listeners from hearing it twice.
    if (OnCustomChatmsg.Count() > 0 && IsUser()) OnCustomChatmsg(*message);
}

void ServerPlayerProfileSNL::ShowChatmsg(const std::string& msg) {
    SetPlainText(Find("ChatMsg/txtChatmsg"), msg);
    // A message that arrives while the bubble is still up replaces its text and starts the
    // animation over.
    RestartRoutine(playChatAnimRoutine, PlayChatMsgAnim());
    Sounds().PlaySFX(Sound::CHAT);
}

Routine ServerPlayerProfileSNL::PlayChatMsgAnim() {
    return SeatCard::PlayBubble(chatMsg, chatRestingPosition, chatRestingSize);
}

// Handles gifts, despite its name: it is bound to onGiftReceive. The sender's card goes on and
// looks for a card with another turn id as the target; if there is none, nothing flies.
void ServerPlayerProfileSNL::OnChatReceive(const std::string& response) {
    Log::Debug("OnChatOrGiftReceive response: {}", response);
    const std::optional<ChatMessageData> message = ChatMessageData::Read(response);
    if (!message || isGiftBlocked) return;
    // An id that is no index of the pictures has nothing to show.
    if (!SeatCard::GiftIdOf(message->c) || !IsSender(*message)) return;
    ServerPlayerProfileSNL* receiver = nullptr;
    for (ServerPlayerProfileSNL* card : Profiles()) {
        if (card->Player().iTurnId != Player().iTurnId) receiver = card;
    }
    if (receiver) ShowGiftAnimation(*message, *receiver);
}

void ServerPlayerProfileSNL::ShowGiftAnimation(const ChatMessageData& messageData,
                                               ServerPlayerProfileSNL& receiver) {
    Log::Debug("<b>Showing gift animation</b>");
    // Without pictures the routine's `size() - 1` would wrap round to a huge index.
    if (giftSprites.empty()) return;
    // One gift per card: the old routine stops before its node is ended, so it cannot go on moving
    // it.
    giftRoutine.Stop();
    SeatCard::EndGiftFlight(gift);
    giftRoutine =
        StartRoutine(ShowGiftAnimationRoutine(SeatCard::GiftIdOf(messageData.c).value_or(0), &receiver));
}

// Both ends of the flight are read before the first wait, so the receiver is not needed once the
// gift is in the air. With 10 pictures, index 14 shows the one at index 9.
Routine ServerPlayerProfileSNL::ShowGiftAnimationRoutine(int giftIndex,
                                                         Handle<ServerPlayerProfileSNL> receiver) {
    const Vec2 start = imgProfile->WorldPosition();
    const Vec2 end = receiver->Picture().WorldPosition();
    Log::Debug("<b>Creating gift instance...</b>");
    Node& flight = GameControllerSNL::GetInstance()->GetNode().Instantiate("social/gifts/GiftObj");
    gift = &flight;
    flight.SetScale(kGiftScale);
    // An index past the sheet shows its last picture.
    flight.Get<Image>().SetSprite(
        giftSprites[std::min(static_cast<std::size_t>(giftIndex), giftSprites.size() - 1)]);
    co_await SeatCard::FlyGift(&flight, giftIndex, start, end);
    gift = {};
}

}  // namespace Tarvelo::SNL
