// Whatever the game and the stand-in server log, at every level, and whatever the analytics log keeps, holds
// no access token, device id, key or receipt: the player logs in, buys, spins, plays online and comes back.
#include <fstream>

#include "data/local/PrefasDataManager.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/devices/Purchases.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

class SecretsInLogs : public ServerJourney {
protected:
    SecretsInLogs() : tap([this](Log::Level, const std::string& line) { lines.push_back(line); }) {}

    // Every value that must not be seen, with what it is.
    std::vector<std::pair<std::string, std::string>> Secrets() const {
        std::vector<std::pair<std::string, std::string>> secrets{
            {"the access token", Service<SecretStore>().Get("AccessToken")},
            {"the device id", Service<Device>().UniqueId()},
        };
        for (const char* setting : {"cipher.localKeys", "cipher.localIvs", "cipher.jsonKey", "cipher.jsonIv",
                                    "cipher.statsKeys", "cipher.statsIv", "storage.fileKey"}) {
            for (const std::string& key : Split(Service<Settings>().Get(setting), ','))
                secrets.emplace_back(setting, Trim(key));
        }
        for (const auto& row : Server().database.Run("SELECT transaction_id, product FROM purchases")) {
            secrets.emplace_back("a receipt", LocalPurchases::MakeReceipt(row[1], row[0]));
            secrets.emplace_back("a transaction", row[0]);
        }
        // The token that the server hands out is also kept by it, as a hash; the hash must not be logged
        // either.
        for (const auto& row : Server().database.Run("SELECT hash FROM tokens"))
            secrets.emplace_back("a token hash", row[0]);
        return secrets;
    }

    // Back to the main menu by the back key, whatever popup is on top.
    void BackToMenu() {
        for (int press = 0; press < 6 && game->Screen() != "MainMenu"; ++press) {
            game->Hit(Key::Back);
            game->Wait(1);
        }
        ASSERT_EQ(game->Screen(), "MainMenu");
    }

    std::vector<std::string> lines;
    Log::Tap tap;
};

TEST_F(SecretsInLogs, NoTokenDeviceIdKeyOrReceiptIsEverLogged) {
    LaunchOnline();
    // A purchase, confirmed with the server.
    game->Press("ObjectOnTop/BtnCoinStore");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    game->Press("PurchaseSheet/Bg/BtnBuy");
    ASSERT_TRUE(
        game->WaitUntil([] { return Prefs().GetString("ChipsTransactionIDToAdd", "[  ]") == "[  ]"; }));
    game->Wait(2);
    BackToMenu();
    // A free spin, which the server books.
    game->Press("SpinWheel");
    game->Press("SpinButton");
    game->Wait(12);
    BackToMenu();
    // A public table, where a computer player sits down after a while, played to its end.
    SetUpPublicLudoTable(2, 0, 250);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 60));
    game->Play();
    // A returning player logs in with the stored token.
    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));

    std::ifstream analytics(folder.Path() / "analytics.log");
    for (std::string line; std::getline(analytics, line);) lines.push_back("analytics: " + line);
    ASSERT_GT(lines.size(), 100U);
    const auto secrets = Secrets();
    ASSERT_GT(secrets.size(), 10U);
    for (const auto& [what, secret] : secrets) {
        ASSERT_GE(secret.size(), 8U) << what << " is too short to look for";
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(secret), std::string::npos) << what << " is in: " << line.substr(0, 300);
        }
    }
}

}  // namespace
}  // namespace Tarvelo
