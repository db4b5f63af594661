// One player's card in an online Snakes and Ladders match: picture, name, level, country and coins, the
// turn-timer ring, the missed-turn dots, and the buttons for the player's profile, the chat and gifts.
// It also shows what arrives from the table: a chat message in a bubble on the sender's card, and a gift
// flying from the sender's card to the other. Every card hears every message and decides for itself.
//
// Ui2pMP sets `profileRoot` and calls LoadReferences once, and then hands the card its player at each
// match. The card keeps only who the player is, and reads the latest record of the table at each use.
#pragma once

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "online/SeatCard.h"

namespace Tarvelo {
class Button;
class Image;
struct ChatMessageData;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class ServerPlayerProfileSNL final : public Component {
public:
    static constexpr int kDots = SeatCard::kDots;

    // For every accepted chat message, from the local player's card.
    static inline Event<const ChatMessageData&> OnCustomChatmsg;

    // The player's strip, "Bar/You" or "Bar/Other".
    Node* profileRoot = nullptr;
    // Missed turns already shown.
    int missTurnCounter = 0;
    // The local player blocked chat or gifts from this card's player; until the card is disabled.
    bool isChatBlocked = false;
    bool isGiftBlocked = false;
    // The roll under way is the local player's, and was started before the ring ran out.
    bool diceRolled = false;

    void LoadReferences();
    void SetPlayer(const TableInitPlayerData& player);
    // The card's player as the latest record has them.
    const TableInitPlayerData& Player() const;

    void SetUI();
    void SetAutoMoveUI();
    void StartTimer();
    void StopTimer();
    void DisableButtons() { SetButtonsInteractable(false); }
    void EnableButtons() { SetButtonsInteractable(true); }
    bool IsUser() const { return IsUser(Player()._userId); }
    static bool IsUser(const std::string& userId);
    // The board seat of a turn id that counts from 0.
    static int ProcessTurnId(int turnId) { return GamePlayPrefs::GetTableInit().ProcessTurnId(turnId); }
    // The card whose player has this turn id, counted from 0; null for none.
    static ServerPlayerProfileSNL* GetProfile(int userId);

    void ShowChatmsg(const std::string& msg);
    void OnChatReceive(const std::string& response);
    void OnCustomChatReceived(const std::string& response) { OnTableChat(response); }
    void OnPresetChatReceived(const std::string& response) { OnTableChat(response); }
    void OnToggleChat(bool isOn, const std::string& userId);
    void OnToggleGift(bool isOn, const std::string& userId);

    // The picture shown, for the custom chat panel.
    Sprite GetLoadedPic() const;
    // Pulses the dot of the newest miss; for the scene's own animations.
    void CheckAnim();
    Node& Picture() const { return *imgProfile; }
    Node* Gift() const { return gift.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddListeners();
    void AddExternalListeners();
    void RemoveExternalListeners();
    void SetButtonsInteractable(bool interactable);
    void OnClickProfile();
    void OnClickChat();
    void OnClickGift();
    void OnGiftSent(std::uint64_t amount);
    void diceRoll();
    void OnTableChat(const std::string& response);
    // Whether the message comes from this card's player.
    bool IsSender(const ChatMessageData& message) const;

    Routine RunTimer();
    void BeatTurnRing(float scale);
    Routine PlayChatMsgAnim();
    void ShowGiftAnimation(const ChatMessageData& messageData, ServerPlayerProfileSNL& receiver);
    Routine ShowGiftAnimationRoutine(int giftIndex, Handle<ServerPlayerProfileSNL> receiver);

    Node* imgProfile = nullptr;
    Image* imgTimer = nullptr;
    std::array<Image*, kDots> imgAutoMoves{};
    Button* btnProfile = nullptr;
    Button* btnChat = nullptr;
    Button* btnGift = nullptr;
    Node* chatMsg = nullptr;
    std::vector<Sprite> giftSprites;
    // The bubble's own layout, taken once, so that a message in mid-animation cannot shrink it.
    Vec2 chatRestingPosition;
    Vec2 chatRestingSize;

    TableInitPlayerData playerData;
    RoutineHandle timerRoutine;
    RoutineHandle playChatAnimRoutine;
    RoutineHandle giftRoutine;
    Handle<Node> gift;
};

// The seconds from `now` to a deadline written as the server writes it; 0 when it cannot be read.
float SecondsUntil(std::string_view deadline, DateTime now);
// Of the running table's turn, by the server's clock.
float TurnSecondsLeft();

}  // namespace Tarvelo::SNL
