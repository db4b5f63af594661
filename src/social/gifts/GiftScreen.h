// The gifts of an online match, in either game. A card's gift button opens the list of gift pictures; the
// gift chosen goes to the table as "gc" and costs 10 coins, booked as a pending amount for the server. One
// gift at a time: the stored flag falls when one is sent and rises again when a gift flight has ended on
// this device, or at the next match. The cards show the flight when the server relays the gift.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
struct TableInitPlayerData;

class GiftScreen final : public Component {
public:
    static constexpr std::uint64_t kGiftPrice = 10;
    static constexpr float kNoticeSeconds = 5;
    // The gift pictures, in the order of their ids.
    static constexpr const char* kGiftSheet = "UI/BvAsset/Spritesheet/OldEmojiIcons";

    // With the price, once a gift has gone.
    static inline Event<std::uint64_t> onGiftSent;

    // The chosen receiver's turn id, from 1, in decimal.
    std::string receiverID;

    // At the start and the end of each online match.
    void Init();
    void AddListeners();
    void RemoveListeners();

    void OnGiftBtnClicked(const TableInitPlayerData& playerData);
    void OnClickSelectedGIft(int index);
    void NotEnoughPopup(bool status);
    void HideNotEnoughPopup();
    void OnClickBack();

    int GiftCount() const { return giftCount; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadReferences();
    void PopulateGifts();
    // The in-match notice of too few coins, of the current game.
    static Node* Notice();

    Button* btnBack = nullptr;
    Button* btnBg = nullptr;
    Button* firstPrefab = nullptr;
    int giftCount = 0;
    CallHandle hideNotice;
};

}  // namespace Tarvelo
