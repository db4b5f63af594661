// The game's own readers of the data folder, fed a damaged one: the offline records and saved games, the
// queued purchases that wait for the server, and the paid purchases that were not delivered. Each input is
// loaded as a start of the game loads it, saved as quitting saves it, and loaded by a second start, which
// must find the same. The first byte of the input chooses what it becomes: the whole preferences file, one
// stored record, the columns of one queue (a line each), or the list of unfinished purchases.
#include <cstdint>
#include <cstdlib>

#include "app/Application.h"
#include "data/local/PrefasDataManager.h"
#include "data/prefs/Constant.h"
#include "economy/promo/InstallAndEarn.h"
#include "economy/store/PurchaseQueues.h"
#include "engine/Runtime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Purchases.h"
#include "engine/net/Network.h"
#include "engine/qt/Desktop.h"
#include "engine/storage/Preferences.h"

using namespace Tarvelo;

namespace {

namespace fs = std::filesystem;

const char* const kRecordKeys[] = {
    Constant::strPrefasUservsComputerData,
    Constant::strPrefasLocalSavedGames,
    Constant::strPrefasUservsLocalMPData,
    Constant::strPrefasTeamSavedGames,
    Constant::strPrefasTeamUpData,
    Constant::strPrefasMysteryBoxData,
    Constant::store_Prefas_LocalIAP,
    Constant::strPrefasSettingData,
    Constant::BOARD_THEME_DATA,
};

std::vector<const ConfirmationQueue*> Queues() {
    return {&CoinsQueue(),    &GemsQueue(),  &BuddiesQueue(),   &OffersQueue(),
            &SpinPackQueue(), &NoAdsQueue(), &VideoPackQueue(), &PromoClaims()};
}

// Keeps every purchase handed over unfinished, as a game that has not booked it yet.
struct KeepingListener final : Object, PurchaseListener {
    std::vector<std::string> handedOver;
    Object& Owner() override { return *this; }
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailure) override {}
    Answer ProcessPurchase(const PurchaseRecord& purchase) override {
        handedOver.push_back(purchase.transactionId + " " + purchase.productId);
        return Answer::Pending;
    }
    void OnPurchaseFailed(const std::string&, PurchaseFailure) override {}
};

// One start of the game on the folder: what its readers found, as one text to compare. With `isQuitting`
// it stores everything back as quitting does.
std::string Start(const fs::path& root, bool isQuitting) {
    const auto provideDevices = [](Services& services) {
        Desktop::ProvideHeadless(services);
        services.Provide<Network>(services.Provide<Clock, VirtualClock>(DateTime()),
                                  std::make_shared<NoTransport>());
    };
    Runtime runtime(Runtime::Options{root, 1, DefaultSettings(), {}, provideDevices});
    std::string found;

    PrefasDataManager records;
    records.LoadAllGameData();
    for (const std::string& text :
         {ToJson(records.staticsOfVSComputerMode), ToJson(records.saveGameOfLocalMode),
          ToJson(records.staticsOfLocalMPMode), ToJson(records.saveGameOfTeamupMode),
          ToJson(records.staticsOfTeamupMode), ToJson(records.lootBoxData), ToJson(records.data),
          ToJson(records.settingsData), ToJson(records.boardThemeData)})
        found += text + "\n";

    for (const ConfirmationQueue* queue : Queues()) {
        std::string ids;
        for (const auto& entry : queue->Entries()) {
            found += Json(entry).dump() + "\n";
            ids += entry.front();
        }
        // An id longer than every queued one removes nothing, and stores the queue as it was read.
        if (isQuitting) queue->Remove(ids + "-");
    }

    KeepingListener listener;
    Service<PurchaseService>().Initialize({{.id = "com.brimvale.coins.5000"}}, &listener);
    runtime.Step();
    for (const std::string& purchase : listener.handedOver) found += purchase + "\n";

    if (isQuitting) {
        records.SaveAllGameData();
        records.SaveLocalMultiPlayerMode();
        records.SaveTeamupMode();
    }
    return found;
}

void WriteColumns(Preferences& prefs, const ConfirmationQueue& queue, const std::string& content) {
    const std::vector<std::string> lines = Split(content, '\n');
    const auto& columns = queue.KindOf().columns;
    for (std::size_t i = 0; i < columns.size() && i < lines.size(); ++i)
        prefs.SetString(columns[i].key, lines[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const fs::path root = fs::temp_directory_path() / fmt::format("fuzz-start-{}", getpid());
    static const bool isQuiet = (Log::SetLevel(Log::Level::Error), true);
    (void)isQuiet;
    fs::remove_all(root);
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        DataFolder folder(root);
        const std::size_t records = std::size(kRecordKeys), queues = Queues().size();
        const std::size_t choice = data[0] % (2 + records + queues);
        if (choice == 0) {
            folder.Write("preferences.json", content);
        } else {
            Preferences prefs(folder);
            if (choice <= records) {
                prefs.SetString(kRecordKeys[choice - 1], content);
            } else if (choice <= records + queues) {
                WriteColumns(prefs, *Queues()[choice - 1 - records], content);
            } else {
                prefs.SetString(LocalPurchases::kUnfinishedKey, content);
            }
            prefs.Save();
        }
    }
    const std::string first = Start(root, true);
    if (Start(root, false) != first) std::abort();
    return 0;
}
