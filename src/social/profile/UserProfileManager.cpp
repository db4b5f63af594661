/*
 * Drives the popup that shows a tapped player's statistics and the actions on that player, for
 * both games. Init wires the controls and the seat cards' static event. That event copies the
 * player into playerData, fills the texts and opens the popup, whose OnEnable lets ResetUI decide
 * which buttons show. Later clicks act on the stored copy, so it must be set before the popup is
 * enabled. The buddy state is worked out from the profile's sent requests and the stored buddy
 * lists, and requests leave through the buddies manager.
 */
#include "social/profile/UserProfileManager.h"

#include "data/IconManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/snl/ServerPlayerProfileSNL.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"
#include "social/chat/ChatController.h"
#include "social/report/ReportPlayerManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(UserProfileManager);

namespace {

constexpr const char* kStats = "ProfileAreaBg/ProfileStats/";
constexpr float kToastSeconds = 3;

bool IsSnl() { return Root().currGameType == Games::SNL; }

// Valid only while the Ludo match is loaded, as the controller is dereferenced directly; callers
// test IsSnl or the screen state first.
InGameUIManager& LudoUi() { return *BV::GameController::GetInstance()->inGameController().inGameUIManager; }
SNL::InGameUi& SnlUi() { return GameControllerSNL::GetInstance()->inGameUi(); }

// Children without a Button are skipped, so the positions, which later serve as indexes for
// OnClickStats, count buttons and not nodes.
std::vector<Button*> ButtonsUnder(Node& parent) {
    std::vector<Button*> buttons;
    for (Node* child : parent.Children()) {
        if (Button* button = child->TryGet<Button>()) buttons.push_back(button);
    }
    return buttons;
}

// The result points into the list passed in, so it must not be kept across a change to that list.
const BuddyUserData* FindBuddy(const std::vector<BuddyUserData>& list, const std::string& userId) {
    for (const BuddyUserData& buddy : list) {
        if (buddy.buddyUserId == userId) return &buddy;
    }
    return nullptr;
}

}  // namespace

void UserProfileManager::OnCreate() { LoadReferences(); }

void UserProfileManager::LoadReferences() {
    // btnBack stands for the whole set of references, here and in RemoveListners.
    if (btnBack) return;
    toggleBlockChat = &Find<Toggle>("BtnBlockChat");
    toggleBlockGift = &Find<Toggle>("BtnBlockGift");
    btnAddBuddy = &Find<Button>("BtnAddBuddy");
    btnBuyMoreBuddies = &Find<Button>("BtnBuyMoreBuddies");
    btnRemoveBuddy = &Find<Button>("BtnRemoveBuddy");
    btnReportPlayer = &Find<Button>("BtnReportPlayer");
    btnBack = &Find<Button>("BtnBack");
    hintAddBuddy = &Find("AddBuddyHint");
    goBuddyReqSent = &Find("BuddyReqSent");
    btnsCompStats = ButtonsUnder(Find(std::string(kStats) + "VsComputerStats"));
    btnsOmpStats = ButtonsUnder(Find(std::string(kStats) + "OMPStats"));
    statsDescriptionObjs.clear();
    // Both groups go into one flat list, so that ResetUI can hide every description in a single
    // loop.
    for (const auto* list : {&btnsCompStats, &btnsOmpStats}) {
        for (Button* button : *list) statsDescriptionObjs.push_back(&button->Find("Description"));
    }
}

void UserProfileManager::Init() {
    LoadReferences();
    // Makes Init repeatable. Without it a second match would leave two handlers on each button,
    // and one tap would send two buddy requests.
    RemoveListners();
    btnAddBuddy->onClick.Add(this, &UserProfileManager::OnClickBtnAddBuddy);
    btnBuyMoreBuddies->onClick.Add(this, &UserProfileManager::OnClickBtnBuyMoreBuddies);
    btnRemoveBuddy->onClick.Add(this, &UserProfileManager::OnClickRemoveBuddy);
    toggleBlockChat->onValueChanged.Add(this, &UserProfileManager::OnToggleBtnBlockChat);
    toggleBlockGift->onValueChanged.Add(this, &UserProfileManager::OnToggleBtnBlockGift);
    btnReportPlayer->onClick.Add(this, &UserProfileManager::OnClickBtnReportPlayer);
    btnBack->onClick.Add(this, &UserProfileManager::OnClickBtnBack);
    // The first argument picks the list in OnClickStats, 0 for the computer statistics and 1 for
    // the online ones; the captured i is the position in it.
    for (int i = 0; i < std::ssize(btnsCompStats); ++i)
        btnsCompStats[i]->onClick.Add(this, [this, i] { OnClickStats(0, i); });
    for (int i = 0; i < std::ssize(btnsOmpStats); ++i)
        btnsOmpStats[i]->onClick.Add(this, [this, i] { OnClickStats(1, i); });
    ProfileServerPlayer::OnClickProfile.Add(this, &UserProfileManager::OnProfileClickReceive);
    ReportPlayerManager::onHideReportButtonEvent.Add(this, &UserProfileManager::HideReportPlayerButton);
}

void UserProfileManager::RemoveListners() {
    // Init loads the references before it subscribes to anything, so without them there is nothing
    // to undo.
    if (!btnBack) return;
    ProfileServerPlayer::OnClickProfile.RemoveAll(this);
    ReportPlayerManager::onHideReportButtonEvent.RemoveAll(this);
    for (Button* button : {btnAddBuddy, btnBuyMoreBuddies, btnRemoveBuddy, btnReportPlayer, btnBack})
        button->onClick.RemoveAll(this);
    for (const auto* list : {&btnsCompStats, &btnsOmpStats}) {
        for (Button* button : *list) button->onClick.RemoveAll(this);
    }
    toggleBlockChat->onValueChanged.RemoveAll(this);
    toggleBlockGift->onValueChanged.RemoveAll(this);
}

void UserProfileManager::OnProfileClickReceive(const TableInitPlayerData& data, const Sprite& profilePic) {
    // The copy has to come before the transition: enabling the popup runs ResetUI, which reads
    // playerData to choose the buttons.
    playerData = data;
    GetPlayerData(profilePic);
    if (IsSnl()) {
        SnlUi().TransitionState(SNL::InGameState::UserProfileScreenSNL);
    } else {
        LudoUi().TransitionToState(INGAME_STATE::USER_PROFILE);
    }
}

void UserProfileManager::GetPlayerData(const Sprite& profilePic) {
    if (!profilePic.empty()) Find<Image>(std::string(kStats) + "Pic").SetSprite(profilePic);
    SetPlainText(Find(std::string(kStats) + "NameBox/Text"), playerData.sName);
    SetPlainText(Find(std::string(kStats) + "CountryBox/Text"),
                 Root().iconManager->GetCountryDetail(playerData.sCountryCode,
                                                      &Find<Image>(std::string(kStats) + "CountryBox/Flag")));
    // The table's lobby chips are taken off the player's total: 500 chips at a table with 100 show
    // as 400. The signed result lets a total below the lobby chips come out negative instead of as
    // a huge number.
    const std::int64_t coins =
        playerData.nTotalChips - static_cast<std::int64_t>(GamePlayPrefs::GetTableInit().iLobbyChips);
    SetPlainText(Find(std::string(kStats) + "CoinsBox/Text"), FormatAmount(coins));
    if (!IsSnl() && Root().currGameType != Games::LUDO) return;
    const bool snl = IsSnl();
    // Each row pairs a text node below kStats with the counter of the current game. The paths must
    // match the node names of the popup's layout.
    const std::pair<const char*, std::uint32_t> stats[] = {
        {"VsComputerStats/WinStat/Stat/Text", snl ? playerData.SCW : playerData.LCW},
        {"VsComputerStats/LoseStat/Stat/Text", snl ? playerData.SCL : playerData.LCL},
        {"OMPStats/WinStat/Stat/Text", snl ? playerData.SMW : playerData.LMW},
        {"OMPStats/LoseStat/Stat/Text", snl ? playerData.SML : playerData.LML},
        {"OMPStats/WinStreakStat/Stat/Text", snl ? playerData.nSNLWinStreak : playerData.nLUDOWinStreak},
        {"OMPStats/OppTokenCapStat/Stat/Text", snl ? playerData.nLadderClimbed : playerData.nTokenCaptured},
        {"OMPStats/MyTokenCapStat/Stat/Text", snl ? playerData.nSnakeBites : playerData.nTokenDied},
    };
    for (const auto& [path, value] : stats)
        SetPlainText(Find(std::string(kStats) + path), std::to_string(value));
    // The last two name what they count by the game.
    SetTerm(Find(std::string(kStats) + "OMPStats/OppTokenCapStat/Label"),
            snl ? Locale::Ladder_Climbed : Locale::Opponent_Tokens_Captured);
    SetTerm(Find(std::string(kStats) + "OMPStats/MyTokenCapStat/Label"),
            snl ? Locale::Snake_Bite_s : Locale::My_Tokens_Captured);
}

void UserProfileManager::OnEnable() {
    BackKey().AddEscClickDelegate(this, &UserProfileManager::OnClose);
    ResetUI();
}

void UserProfileManager::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &UserProfileManager::OnClose);
    // The buddy hint points at this popup's add button, so it goes with the popup, however that is left: a
    // challenge, a buddy request or the end of the match may take its place.
    InGameUIManager* ludo = GetNode().TryGetInParents<InGameUIManager>();
    // No such parent is found when the popup sits outside the Ludo UI, and then there is no hint
    // to hide. Naming the screen limits the call to the buddy hint.
    if (ludo && ludo->Find("TutorialInGame").IsActive())
        ludo->Tutorial().HideScreen(TUT_INGAME_SCREENS::AddBuddyProfile);
}

// Compares user ids, not seats. When the table has no local user the answer is false, and the
// profile is treated as another player's.
bool UserProfileManager::IsUser() const {
    const TableInitPlayerData* user = GamePlayPrefs::GetTableInit().GetUser();
    return user && user->_userId == playerData._userId;
}

// Starts from a fixed state, with buddy controls hidden and block and report controls shown, and
// then changes what this player needs. The popup is reused for every seat, so anything not reset
// here would carry over from the player viewed before.
void UserProfileManager::ResetUI() {
    for (Node* hidden : {hintAddBuddy, goBuddyReqSent, &btnAddBuddy->GetNode(), &btnRemoveBuddy->GetNode(),
                         &btnBuyMoreBuddies->GetNode()})
        hidden->SetActive(false);
    for (Node* shown :
         {&toggleBlockChat->GetNode(), &toggleBlockGift->GetNode(), &btnReportPlayer->GetNode()})
        shown->SetActive(true);
    // Either source is enough: the mark in the player's data or the report manager's own record.
    if (playerData.isPlayerReported || ReportPlayerManager::IsReported(playerData._userId))
        btnReportPlayer->GetNode().SetActive(false);

    if (IsUser()) {
        // The buddy controls were already hidden above, so the player's own profile offers no
        // action but going back.
        for (Node* hidden :
             {&toggleBlockChat->GetNode(), &toggleBlockGift->GetNode(), &btnReportPlayer->GetNode()})
            hidden->SetActive(false);
    } else if (playerData.bComputer == 1) {
        // No account: a buddy request or a report of it could only fail.
        btnReportPlayer->GetNode().SetActive(false);
    } else {
        const int turnId = playerData.GetTurnId();
        // The same two switches serve every seat, so their positions are reloaded from the flags
        // on the tapped seat's card.
        if (IsSnl()) {
            if (auto* card = SNL::ServerPlayerProfileSNL::GetProfile(turnId)) {
                toggleBlockChat->SetIsOn(card->isChatBlocked);
                toggleBlockGift->SetIsOn(card->isGiftBlocked);
            }
        } else if (auto* card = ProfileServerPlayer::GetProfile(turnId)) {
            toggleBlockChat->SetIsOn(card->isChatBlocked);
            toggleBlockGift->SetIsOn(card->isGiftBlocked);
        }

        buddyStatus = BUDDY_REQ_STATUS::NOT_SEND;
        PlayerData& profile = Profile();
        const auto& buddies = PlayerDataHandler::GetPlayerBuddyData().buddyList;
        const auto sent =
            std::ranges::find(profile.buddyReqsSent, playerData._userId, &BuddySentUserData::buddyUserId);
        const BuddyUserData* listed = FindBuddy(buddies, playerData._userId);
        // A sent request is looked at first. It counts as accepted only once the buddy list holds
        // the same user with status 1; until then the popup shows it as sent.
        if (sent != profile.buddyReqsSent.end()) {
            if (listed && listed->requestStatus == 1) {
                buddyStatus = BUDDY_REQ_STATUS::ACCEPTED;
                // The record has done its work once the buddy is listed. Saving at once makes the
                // removal last; the iterator is invalid from here on.
                profile.buddyReqsSent.erase(sent);
                PlayerDataHandler::SavePlayerProfile();
            } else {
                buddyStatus = BUDDY_REQ_STATUS::SENT_NOT_ACCEPTED;
            }
        } else if (listed && listed->requestStatus == 1) {
            buddyStatus = BUDDY_REQ_STATUS::ACCEPTED;
        }
        switch (buddyStatus) {
            case BUDDY_REQ_STATUS::SENT_NOT_ACCEPTED: goBuddyReqSent->SetActive(true); break;
            case BUDDY_REQ_STATUS::ACCEPTED: btnRemoveBuddy->GetNode().SetActive(true); break;
            case BUDDY_REQ_STATUS::NOT_SEND:
                btnAddBuddy->GetNode().SetActive(true);
                if (!IsSnl()) LudoUi().ShowTutorial(TUT_INGAME_SCREENS::AddBuddyProfile);
                break;
        }
    }
    for (Node* description : statsDescriptionObjs) description->SetActive(false);
    // Keeps the focus on a visible button. The player's own profile, a computer seat and a request
    // still waiting all end at the back button.
    if (btnAddBuddy->GetNode().IsActive()) {
        btnAddBuddy->Select();
    } else if (btnRemoveBuddy->GetNode().IsActive()) {
        btnRemoveBuddy->Select();
    } else {
        btnBack->Select();
    }
}

// Does nothing in SNL, where LudoUi would reach for the other game's controller.
void UserProfileManager::HideCoachMark() {
    if (!IsSnl()) LudoUi().Tutorial().HideScreen();
}

void UserProfileManager::OnClickBtnAddBuddy() {
    PlayClick();
    PlayerData& profile = Profile();
    const PlayerBuddyData& lists = PlayerDataHandler::GetPlayerBuddyData();
    // Requests still pending take up places too: with a limit of 50, 48 buddies and 2 pending
    // requests already count as full.
    const auto count = static_cast<int>(lists.buddyList.size() + lists.pendingBuddyList.size());
    hintAddBuddy->SetActive(false);
    if (count < profile.iMaxBuddyCount) {
        btnAddBuddy->GetNode().SetActive(false);
        // The focused button has just been hidden, so the focus moves to one that is still
        // visible.
        if (!btnsCompStats.empty()) btnsCompStats.front()->Select();
        goBuddyReqSent->SetActive(true);
        buddyStatus = BUDDY_REQ_STATUS::SENT_NOT_ACCEPTED;
        // The status sent is 2 for a new request and 1 when this player is already in the pending
        // list, which makes the click an acceptance. OnClickRemoveBuddy sends 0.
        int requestStatus = 2;
        if (FindBuddy(lists.pendingBuddyList, playerData._userId)) {
            goBuddyReqSent->SetActive(false);
            buddyStatus = BUDDY_REQ_STATUS::ACCEPTED;
            requestStatus = 1;
        }
        Root().buddiesManager->EmitBuddyRequest(playerData._userId, requestStatus);
        Root().analyticsManager->LogEvent("buddy", "Buddy", std::string("Add_Buddy"));
        // Only new requests are recorded, and only once per player. ResetUI erases a single record
        // on acceptance, so a duplicate would still be there at the next opening.
        if (requestStatus == 2 &&
            std::ranges::find(profile.buddyReqsSent, playerData._userId, &BuddySentUserData::buddyUserId) ==
                profile.buddyReqsSent.end()) {
            profile.buddyReqsSent.push_back({playerData._userId, 2});
            PlayerDataHandler::SavePlayerProfile();
        }
    } else if (GameData().Get_IAP_Buddy_On_Off() == 1) {
        btnAddBuddy->GetNode().SetActive(false);
        btnBuyMoreBuddies->GetNode().SetActive(true);
        btnBuyMoreBuddies->Find("Highlight").SetActive(true);
        Screens().ShowToast(Locale::Your_Buddy_List_is_full_Buy_mo, kToastSeconds);
        btnBuyMoreBuddies->Select();
    } else {
        const std::string text = fmt::format("{} {} {}", Term(Locale::Your_Buddies_list_is_full_You_),
                                             profile.iMaxBuddyCount, Term(Locale::Buddies2));
        Screens().ShowToast("", text, false);
    }
    HideCoachMark();
}

void UserProfileManager::OnClickBtnBuyMoreBuddies() {
    PlayClick();
    if (IsSnl()) {
        SnlUi().TransitionState(SNL::InGameState::IngameBuddiesStore);
    } else {
        LudoUi().TransitionToState(INGAME_STATE::INGAME_BUDDIES_STORE);
    }
}

void UserProfileManager::OnClickRemoveBuddy() {
    PlayClick();
    BuddiesManager& buddies = *Root().buddiesManager;
    buddies.EmitBuddyRequest(playerData._userId, 0);
    // The local list changes in the same step as the request, without waiting here for an answer.
    buddies.RemoveFromBuddyList(playerData._userId);
    btnRemoveBuddy->GetNode().SetActive(false);
    if (!btnsCompStats.empty()) btnsCompStats.front()->Select();
    buddyStatus = BUDDY_REQ_STATUS::NOT_SEND;
    // The screen state is tested before the Ludo controller is touched, because this method also
    // handles removal from the buddies menu, where no match need be running.
    const bool inOnlineMatch =
        IsSnl() ? Screens().currState == UIState::InGameUi && SNL::SNLConstants::IsServerGame()
                : Screens().currState == UiScreenState::GameState &&
                      BV::GameController::GetInstance()->inGameController().IsServerGame();
    if (inOnlineMatch) {
        ChatController& chat = IsSnl() ? SnlUi().chatController()
                                       : LudoUi().ScreenOf(INGAME_STATE::CHAT_SCREEN).Get<ChatController>();
        // The chat controller holds its own flag, so it is told directly while the match goes on.
        chat.arePlayersBuddies = false;
        Screens().ShowToast(playerData.sName, Locale::removed_from_your_buddy_list_, kToastSeconds);
    } else if (Screens().currState ==
               StateOfCurrentGame(UiScreenState::BuddiesMenuScreen, UIState::BuddiesMenuScreen)) {
        Screens().ShowToast(Locale::Removed_from_your_buddy_list_, kToastSeconds);
    }
    Root().analyticsManager->LogEvent("buddy", "Buddy", std::string("Remove_Buddy"));
}

// The popup stores no block itself: it logs 1 or 0 and raises the event with the user id, leaving
// the effect to the listeners. Gifts work the same way.
void UserProfileManager::OnToggleBtnBlockChat(bool isOn) {
    Root().analyticsManager->LogEvent("block", "Block_Chat", int{isOn});
    OnToggleChat(isOn, playerData._userId);
}

void UserProfileManager::OnToggleBtnBlockGift(bool isOn) {
    Root().analyticsManager->LogEvent("block", "Block_Gift", int{isOn});
    OnToggleGift(isOn, playerData._userId);
}

void UserProfileManager::OnClickBtnReportPlayer() {
    PlayClick();
    if (IsSnl()) {
        SnlUi().TransitionState(SNL::InGameState::ReportPlayerScreenSNL);
    } else {
        LudoUi().TransitionToState(INGAME_STATE::REPORT_PLAYER);
        HideCoachMark();
    }
    // Raised after the transition, so listeners receive the player once the report screen has been
    // asked for.
    OnClickReportPlayer(playerData);
    hintAddBuddy->SetActive(false);
}

void UserProfileManager::OnClickBtnBack() {
    PlayClick();
    OnClose();
}

// Shared by the back button and the back key. It only asks the match UI for the play state;
// OnDisable does the cleaning up when the popup goes.
void UserProfileManager::OnClose() {
    if (IsSnl()) {
        SnlUi().TransitionState(SNL::InGameState::Game);
    } else {
        LudoUi().TransitionToState(INGAME_STATE::PLAY);
        HideCoachMark();
    }
}

// The value goes straight to SetActive: true shows the report button, false hides it.
void UserProfileManager::HideReportPlayerButton(bool hideButton) {
    btnReportPlayer->GetNode().SetActive(hideButton);
}

void UserProfileManager::OnClickStats(int type, int index) {
    // A type other than 0 or 1 gives no list, and an index outside the list is ignored, so neither
    // starts a routine.
    const std::vector<Button*>* list = type == 0 ? &btnsCompStats : type == 1 ? &btnsOmpStats : nullptr;
    if (!list || index < 0 || index >= std::ssize(*list)) return;
    StartRoutine(ShowDescription((*list)[index]->Find("Description")));
}

// Shows the text, waits two seconds and hides it again. ResetUI also hides every description at
// the next opening, so the popup does not rely on this routine having finished.
Routine UserProfileManager::ShowDescription(Node& description) {
    description.SetActive(true);
    co_await Seconds(kDescriptionSeconds);
    description.SetActive(false);
}

}  // namespace Tarvelo
