// What a seat shows in an online Ludo match, on its card "ProfileServerPlayer": the player's picture, name,
// level, country, coins and gems, the ring of the turn time, the missed-turn dots, the chat bubble, the
// gifts that fly from it, the auto-move button, and on the local player's card (seat 0) the undo button
// with its countdown.
//
// The card names its player by user id and looks the entry up in the running table at each use: every
// table text brings the seats anew, and a player who finishes changes status there.
#pragma once

#include "engine/core/Resources.h"
#include "ludo/turn/User.h"
#include "online/SeatCard.h"
#include "social/chat/ChatMessageData.h"

namespace Tarvelo {

class Button;
class Image;
class Toggle;
struct TableInit;
struct TableInitPlayerData;

class ProfileServerPlayer final : public SeatPart {
public:
    static constexpr int maxAutoMove = SeatCard::kDots;

    static inline Event<const TableInitPlayerData&> OnClickChat;
    static inline Event<const TableInitPlayerData&> OnClickGift;
    static inline Event<const TableInitPlayerData&, const Sprite&> OnClickProfile;
    static inline Event<const ChatMessageData&> OnCustomChatmsg;
    // Asks the undo popup to explain, with a header and a body term.
    static inline Event<const TableInit&, int, int> OnClickUndo;

    // In this turn.
    bool isUndoUsed = false;
    bool isUndoTimerPlayed = false;
    bool isUndoTimerInProgress = false;
    // Switched off by the local player in the player's profile.
    bool isChatBlocked = false;
    bool isGiftBlocked = false;
    // Missed-turn dots already animated.
    int autoMoveCounter = 0;

    // The cards of the running match, by seat.
    static std::vector<ProfileServerPlayer*> Profiles();
    // The card whose player has that turn id, from 0.
    static ProfileServerPlayer* GetProfile(int turnId);

    void LoadPlayerInfo(const TableInitPlayerData& player);
    // The player's entry in the running table; null before LoadPlayerInfo or once the entry has gone.
    const TableInitPlayerData* PlayerData() const;
    const std::string& UserId() const { return userId; }
    Sprite GetLoadedPic() const;
    bool IsUser(const std::string& id) const;
    static int GetTotalPlayers();

    // The turn ring: at the start of the seat's turn, and at every turn change.
    void Activate();
    void Deactivate();
    void ChangeAutoMoveBtnVisibility(bool isVisible);
    void UpdateAutoMoveCounter();

    // Undo, on the local player's card.
    void ActivateUndoTimer();
    void DeactivateUndoTimer();
    void EmitThrowDiceValue();
    void OnBtnClickUndo();
    void UpdateGemsValue(int undoCounter);
    // The undo button while its countdown runs and the remote can press it, else null.
    Button* UndoOnOffer() const;

    void ShowChatmsg(const std::string& text);
    void ShowGiftAnimation(const ChatMessageData& message, ProfileServerPlayer& receiver);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Card() const { return Find("ProfileServerPlayer"); }
    bool IsLocalCard() const { return Seat().id == 0; }
    bool IsPairTable() const;
    void ResetCard();
    void SetCountryDetail(const std::string& code);
    void ShowUpdateGems(int price);
    void OnUndoUsed(int undoCounter);
    void OnClickUndoEvent(int headerKey, int bodyKey);
    void OnAutoMoveClicked();
    void OnChatReceive(const std::string& payload);
    void OnGiftReceive(const std::string& payload);
    // Turn ids of a chat or gift, with the two-seat table's 3 read as 2; -1 for none.
    int SenderSeat(const ChatMessageData& message) const;

    Routine RunTimer();
    Routine RunUndoTimer();
    Routine PlayChatMsgAnim();
    Routine FlyGift(int giftId, Vec2 from, Vec2 to);

    std::string userId;
    std::vector<Sprite> giftSprites;
    int clockTickSFX = -1;
    Handle<Node> giftInstance;
    RoutineHandle runTimerRoutine;
    RoutineHandle undoRunTimerRoutine;
    RoutineHandle chatRoutine;
    RoutineHandle giftRoutine;
};

}  // namespace Tarvelo
