// The smaller records that live on the device alone.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

// Plain records for the loot box, the settings, the board theme and the local store, which
// PrefasDataManager keeps as JSON texts in the preferences. RECORD lists the fields that make up
// that JSON form, so a field missing there would not be saved. The initialisers are the values
// that remain when neither a stored nor a built-in text can be read.
struct APIBox {
    std::string strID;
    std::string strOpenTime;
    int adsWatchCounter = 0;
    RECORD(strID, strOpenTime, adsWatchCounter)
};

struct APIMysteryBox {
    int numberOfSlots = 0;
    std::vector<APIBox> listOfBox;
    RECORD(numberOfSlots, listOfBox)
};

struct APISettingData {
    bool isMusic = false;
    bool isSound = false;
    bool isVibration = false;
    bool isNotification = false;
    bool isQuality = false;
    RECORD(isMusic, isSound, isVibration, isNotification, isQuality)
};

// No built-in file backs this record: with nothing stored, all three themes are 0.
struct BoardThemeData {
    int boardTheme = 0;
    int pawnTheme = 0;
    int diceTheme = 0;
    RECORD(boardTheme, pawnTheme, diceTheme)
};

enum class LocalItemsCategory { BOARD, PAWN, DICE, GOLD, ENERGY };
enum class LocalItemsBuyCurrency { GOLD, DIAMOND };

struct LocalProductInfo {
    LocalItemsCategory itemCategory = LocalItemsCategory::BOARD;
    LocalItemsBuyCurrency buyCurrency = LocalItemsBuyCurrency::GOLD;
    std::string productId;
    std::string displayName;
    int purchasePrice = 0;
    int unlockAtLevel = 0;
    int subCategory = 0;
    bool isPurchased = false;
    bool isActive = false;
    bool isLocked = false;
    RECORD(itemCategory, buyCurrency, productId, displayName, purchasePrice, unlockAtLevel, subCategory,
           isPurchased, isActive, isLocked)
};

struct LocalInventoryFile {
    int subMenu = 0;
    int colorHighlight = 0;
    std::vector<LocalProductInfo> localInventory;
    RECORD(subMenu, colorHighlight, localInventory)
};

}  // namespace Tarvelo
