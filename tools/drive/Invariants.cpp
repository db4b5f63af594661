#include "tools/drive/Invariants.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "economy/store/PurchaseQueues.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/net/Network.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/screens/LoadingOverlay.h"
#include "tools/drive/EmbeddedNetwork.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

// The longest countdowns: a room waits a minute for players before it gives up or fills with the
// computer's, and in a match the other seats' turns, each with its own turn timer, pass while the player
// has nothing to press. Elsewhere, the longest animation or message that holds a screen is shorter than
// ten seconds.
constexpr double kRoomOrMatchCountdown = 60;
constexpr double kOtherCountdown = 10;
// The screens that show a table the server may hold the player at, or a question over one.
constexpr std::array kTableScreens{"WaitingForPlayerScreen",
                                   "WaitingForPlayerScreenOMP2p",
                                   "WaitingForPlayerScreenOMP4p",
                                   "QuitRoomPopup",
                                   "GameState",
                                   "InGameUi"};
// The requests that carry what they book in their body, so that the same body books once.
constexpr std::array kBookedOnce{"/iap/purchase", "/reward/claim"};

// The labels of the wallet, by their paths under the top screen that shows them: the main menus of both
// games, and the screens on the way to a room.
constexpr std::array kCoinLabels{"ObjectOnTop/BtnCoinStore/TxtCoinValue", "ObjectsOnTop/ImgCoin/TxtCoinValue",
                                 "ImgBg/TopObject/CoinsImg/CoinText", "TopObject/CoinsImg/CoinText",
                                 "TopObject/CoinsImg/TxtCoinValue"};
constexpr std::array kGemLabels{"ObjectOnTop/BtnDiamondStore/Text", "ImgBg/TopObject/DiamondsImg/DiamondText",
                                "TopObject/DiamondsImg/DiamondText", "TopObject/DiamondsImg/TxtDiamondValue"};
// A reward is shown once its animation has counted it up, which takes a few seconds; a wallet may be wrong
// for as long.
constexpr double kMostCounting = 8;

bool IsTableScreen(std::string_view screen) { return std::ranges::count(kTableScreens, screen) > 0; }

bool IsPopupName(std::string_view screen) {
    return screen.find("Popup") != std::string_view::npos || screen.find("PopUp") != std::string_view::npos;
}

std::string_view NameOfState(int state) {
    const auto name = [state](const auto& names) -> std::string_view {
        return state >= 0 && state < std::ssize(names) ? names[static_cast<std::size_t>(state)] : "";
    };
    return Root().currGameType == Games::SNL ? name(UIState::names) : name(UiScreenState::names);
}

// Whether the popups on top lie over a screen that shows a table, as a room's quit popup or the resuming
// popup do: each popup lies over the screen it was opened from, and that one perhaps over another.
bool IsTableUnderPopups() {
    int state = Screens().currState;
    for (std::size_t step = 0; step <= Root().screens.size(); ++step) {
        const std::string_view name = NameOfState(state);
        if (IsTableScreen(name) || name == "ResumingPopup") return true;
        if (!IsPopupName(name) || state < 0 || state >= std::ssize(Root().screens)) return false;
        state = Root().screens[static_cast<std::size_t>(state)];
    }
    return false;
}

// Whether the player waits with no way out: a scene loads, a screen moves, or the loading overlay counts up
// while a video is sought. The overlay counts only to the ad network's loading time-out, well within the
// bound of any screen, and then offers Retry and Back, which the remote reaches like any popup's buttons:
// each Retry starts a count of its own, and waits chained by the player's Retry are no lock.
bool IsWaiting() {
    const AppController& root = Root();
    return !root.isAppInitialized || root.isSceneLoading || Screens().isInTransition ||
           (GameUIHandler::instance && GameUIHandler::instance->IsShowingLoader());
}

// The win that the spin wheel's result shows and has not paid yet. The server books a free spin's win as it
// answers, and the game adds it once the result is left, however long the player looks at it (or at a
// purchase or a video begun from it). A popup that came as the wheel landed holds the result back until it
// closes; the result then doubles the landed value for the spin pack, as the server did.
std::int64_t ShownUnpaidWin() {
    const SpinWheelUIManager* wheel = SpinWheelUIManager::instance.Get();
    if (!wheel || wheel->IsWinInServerTotals()) return 0;
    if (wheel->spinWheelUI().IsResultDue()) return wheel->winAmount * (Profile().eSpinPack == 1 ? 2 : 1);
    const bool isShown =
        wheel->Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive() && wheel->spinWheelCongratsUI().firstTime;
    return isShown ? wheel->winAmount : 0;
}

// By the end of the path, so that the list of claimed prizes ("/lb/reward/claimed...") is no claim.
bool IsBookedOnce(const HttpRequest& request) {
    const std::string path = ParseUrl(request.url).value_or(Url{}).path;
    return std::ranges::any_of(kBookedOnce, [&](const char* booking) { return path.ends_with(booking); });
}

// The room requests of the game, as it emits them: "LUDO_public_room", "SNL_private_room" and the like.
bool IsRoomRequest(std::string_view frame) {
    return frame.find(R"(_public_room")") != std::string_view::npos ||
           frame.find(R"(_private_room")") != std::string_view::npos;
}

// The transactions that the server has booked. A purchase of what the account holds already, as a spin pack
// bought while one is owned, books its transaction and changes no total.
std::size_t PurchasesBooked(StandIn::Server& server) {
    return server.database.Run("SELECT transaction_id FROM purchases").size();
}

std::string Bare(std::string token) {
    constexpr std::string_view kBearer = "Bearer ";
    if (token.starts_with(kBearer)) token.erase(0, kBearer.size());
    return token;
}

}  // namespace

bool Invariants::Lasts(Wrong& wrong, bool isWrong, double now) {
    if (!isWrong) {
        wrong.since = -1;
        return false;
    }
    if (wrong.since < 0) wrong.since = now;
    return now - wrong.since > kMostCounting;
}

double LongestWaitOn(const std::string& screen, const std::string& matchState) {
    const double requestTimeOut = TotalSeconds(Network::kRequestTimeout);
    const bool isRoomOrMatch = IsTableScreen(screen) || matchState != "NONE";
    return requestTimeOut + (isRoomOrMatch ? kRoomOrMatchCountdown : kOtherCountdown);
}

Invariants::Invariants(Driver& driver) : driver(driver) {
    driver.Embedded().serving = [this](const HttpRequest& request, int handling,
                                       const std::function<void()>& handle) {
        Serve(request, handling, handle);
    };
    driver.Embedded().answered = [this](const HttpRequest& request,
                                        const std::optional<HttpResponse>& response) {
        Answered(request, response);
    };
}

Invariants::~Invariants() {
    driver.Embedded().serving = nullptr;
    driver.Embedded().answered = nullptr;
}

std::string Invariants::Player() const {
    EmbeddedNetwork& network = driver.Embedded();
    if (!AppController::GetInstance() || !network.IsServing()) return "";
    const std::string token = NetworkConstant::AccessToken();
    return token.empty() ? "" : network.Server().accounts.OwnerOfToken(token).value_or("");
}

// What a request books, told apart from a copy of it sent again: its path, and its payload deciphered, since
// each sending enciphers it afresh.
std::string Invariants::BookingKey(const HttpRequest& request) const {
    const std::string path = ParseUrl(request.url).value_or(Url{}).path;
    const std::optional<std::string> data = FormField(DecodeForm(request.body), "data");
    if (!data) return path + "\n" + request.body;
    try {
        return path + "\n" + JsonText(driver.Embedded().Server().payloads.Open(*data));
    } catch (const StandIn::Refusal&) {
        return path + "\n" + request.body;
    }
}

void Invariants::Serve(const HttpRequest& request, int handling, const std::function<void()>& handle) {
    StandIn::Server& server = driver.Embedded().Server();
    const std::optional<std::string> owner =
        server.accounts.OwnerOfToken(Bare(request.Header("authorization")));
    if (handling == 1) serving = {};
    if (!owner) return handle();
    const StandIn::Account before = server.accounts.Get(*owner);
    const std::size_t purchasesBefore = IsBookedOnce(request) ? PurchasesBooked(server) : 0;
    handle();
    const StandIn::Account after = server.accounts.Get(*owner);
    const bool hasBookedPurchase = IsBookedOnce(request) && PurchasesBooked(server) > purchasesBefore;
    // A purchase may book buddies or the spin pack, and a prize buddies, rather than coins or gems.
    if (before.nTotalChips == after.nTotalChips && before.nTotalGems == after.nTotalGems &&
        before.iMaxBuddyCount == after.iMaxBuddyCount && before.eSpinPack == after.eSpinPack &&
        !hasBookedPurchase)
        return;
    serving.hasBooked = true;
    ++checks["4 bookings"];
    const std::string change = fmt::format("{:+} coins and {:+} gems", after.nTotalChips - before.nTotalChips,
                                           after.nTotalGems - before.nTotalGems);
    if (handling > 1 && bookingFault.empty()) {
        bookingFault =
            fmt::format("The server booked {} again for the second copy of {}", change, request.url);
    }
    if (IsBookedOnce(request) && handling == 1 && !booked.insert(BookingKey(request)).second &&
        bookingFault.empty()) {
        bookingFault = fmt::format("The server booked {} for {} sent again", change, request.url);
    }
}

bool Invariants::Opens(const std::string& payload) const {
    try {
        driver.Embedded().Server().payloads.Open(payload);
        return true;
    } catch (const StandIn::Refusal&) {
        return false;
    }
}

// A booking lost: the game has its answer as a success, and the server has booked nothing for it, now or for
// an earlier copy.
void Invariants::Answered(const HttpRequest& request, const std::optional<HttpResponse>& response) {
    if (!IsBookedOnce(request)) return;
    ++checks["4 bookings lost"];
    if (!response || response->status != 200 || !Opens(response->body)) return;
    if (serving.hasBooked || booked.contains(BookingKey(request)) || !bookingFault.empty()) return;
    bookingFault =
        fmt::format("The server answered {} as a success, but has booked nothing for it", request.url);
}

std::string Invariants::CheckFrame(const std::string& place) {
    if (!bookingFault.empty()) return std::exchange(bookingFault, {});
    // Invariant 1: a way out is a usable control that the remote can reach, on a screen that has settled;
    // whatever changes the place counts as a way out taken. A lock counts from when it came, also where the
    // same place had a way out before.
    if (!AppController::GetInstance() || Service<Device>().IsQuitting()) {
        lockedSince = -1;
        return "";
    }
    // Each frame, since a second device may come and go between two steps.
    if (const std::string player = Player(); !player.empty()) NoteOtherDevice(player);
    const double now = Service<Scheduler>().RealTime();
    const bool isLocked = IsWaiting() || NavigableControls().empty();
    if (!isLocked || place != lockedPlace || lockedSince < 0) {
        lockedPlace = place;
        lockedSince = isLocked ? now : -1;
        return "";
    }
    ++checks["1 a way out"];
    const double most = LongestWaitOn(driver.Screen(), driver.MatchState());
    if (now - lockedSince <= most) return "";
    return fmt::format("{} has left the player without a way out for {:.0f} s, longer than its {:.0f} s",
                       place, now - lockedSince, most);
}

bool Invariants::IsQuiet(const std::string& player) const {
    StandIn::Server& server = driver.Embedded().Server();
    return !isOutOfStep && driver.Embedded().IsQuiet() && !PlayerDataHandler::IsExchangeInFlight() &&
           Root().socketHandler->isConnected && Profile().isSynced && server.sockets.IsOnline(player);
}

// A second device of the player's has signed in: the server sends it the pushes, and the game "autoLogout".
// What the account gets meanwhile, as the day's bonus that only a push with the totals brings, the game
// hears of only when it next takes the server's totals, which may be long after that device has gone.
void Invariants::NoteOtherDevice(const std::string& player) {
    const int taken = PlayerDataHandler::Run().serverTotalsTaken;
    // A restart out of step is out of step until the new run has taken the totals.
    if (std::exchange(runCounted, driver.Runs()) != driver.Runs()) totalsTakenAway = 0;
    const auto current = driver.Embedded().Server().sockets.CurrentConnection(player);
    if (current && !driver.Embedded().Carries(*current)) {
        isOutOfStep = true;
        totalsTakenAway = taken;
    } else if (isOutOfStep && taken != totalsTakenAway) {
        isOutOfStep = false;
    }
}

std::string Invariants::CheckStep(const std::string& place) {
    if (std::string fault = CheckFrame(place); !fault.empty()) return fault;
    if (!AppController::GetInstance() || !Root().isAppInitialized || !driver.Embedded().IsServing())
        return "";
    const std::string player = Player();
    if (player.empty() || Profile()._id != player) return "";
    if (std::string fault = CheckSeat(player, place); !fault.empty()) return fault;
    if (std::string fault = CheckLedger(player); !fault.empty()) return fault;
    if (!IsQuiet(player)) return "";
    return CheckWallet(player);
}

// What the purchases that wait in their queues have credited and the server has not booked: the game adds a
// purchase's coins or gems as the store completes it, and the server books them when the queue's
// confirmation gets through, which after a refusal is only at the next flush. One whose answer was lost stays
// queued though booked, and the server's totals hold it already.
Invariants::Wallet Invariants::QueuedPurchases() {
    StandIn::Server& server = driver.Embedded().Server();
    const auto sum = [&](const ConfirmationQueue& queue, std::size_t column) {
        std::int64_t total = 0;
        for (const auto& entry : queue.Entries()) {
            if (!server.database.Run("SELECT 1 FROM purchases WHERE transaction_id = ?", {entry[0]}).empty())
                continue;
            total += ParseNumber<std::int64_t>(entry[column]).value_or(0);
        }
        return total;
    };
    constexpr std::size_t kAmount = 3;     // the coins and gems queues: id, receipt, product, amount
    constexpr std::size_t kOfferGems = 3;  // the offers: id, receipt, product, gems, coins
    constexpr std::size_t kOfferCoins = 4;
    return {sum(CoinsQueue(), kAmount) + sum(OffersQueue(), kOfferCoins),
            sum(GemsQueue(), kAmount) + sum(OffersQueue(), kOfferGems)};
}

std::string Invariants::CheckWallet(const std::string& player) {
    StandIn::Server& server = driver.Embedded().Server();
    if (server.tables.TableOf(player)) {
        walletWrong = shownWrong = storedWrong = {};
        return "";
    }
    const double now = Service<Scheduler>().RealTime();
    const Wallet held{static_cast<std::int64_t>(Profile().nTotalChips),
                      static_cast<std::int64_t>(Profile().nTotalGems)};

    ++checks["2 wallet"];
    const StandIn::Account account = server.accounts.Get(player);
    // A win spun again is reported once more among the pending coins, and the server, which booked it as it
    // answered, gives it back until that report books it; an account stored by an earlier server keeps it
    // aside instead, so as not to book it twice.
    const Wallet queued = QueuedPurchases();
    const Wallet pending{
        PlayerConstants::ChipsToAdd.Value() - ShownUnpaidWin() - account.nSpinWinRebooked + queued.coins,
        PlayerConstants::GemsToAdd.Value() + queued.gems};
    const Wallet booked{account.nTotalChips + pending.coins, account.nTotalGems + pending.gems};
    if (Lasts(walletWrong, held != booked, now)) {
        return fmt::format(
            "For {:.0f} s of quiet moments the game has held {} coins and {} gems, but the server {} and {}, "
            "and {} and {} are pending",
            now - walletWrong.since, held.coins, held.gems, account.nTotalChips, account.nTotalGems,
            pending.coins, pending.gems);
    }

    // What a start would take up again. A stored profile that does not read is a fault of its own.
    ++checks["2 wallet stored"];
    const std::optional<Json> stored = ParseJson(GameConstants::PlayerDataJSON.Get());
    const Wallet kept{stored ? JsonField<std::int64_t>(*stored, "nTotalChips").value_or(-1) : -1,
                      stored ? JsonField<std::int64_t>(*stored, "nTotalGems").value_or(-1) : -1};
    if (Lasts(storedWrong, kept != held, now)) {
        return fmt::format(
            "For {:.0f} s of quiet moments the stored profile has held {} coins and {} gems, but "
            "the game {} and {}",
            now - storedWrong.since, kept.coins, kept.gems, held.coins, held.gems);
    }

    const std::string shown = ShownWallet(held);
    if (!shown.empty()) ++checks["2 wallet shown"];
    if (Lasts(shownWrong, !shown.empty() && shown != "=", now)) {
        return fmt::format(
            "For {:.0f} s of quiet moments {} shows {}, but the game holds {} coins and {} gems",
            now - shownWrong.since, Service<Selection>().TopScreen().Path(), shown, held.coins, held.gems);
    }
    return "";
}

// Empty when the top screen shows no wallet; "=" when the wallet it shows is `held`; else what it shows.
std::string Invariants::ShownWallet(const Wallet& held) {
    Node& top = Service<Selection>().TopScreen();
    const auto label = [&](const auto& paths) -> const Text* {
        for (const char* path : paths) {
            Node* node = top.TryFind(path);
            if (node && node->IsLive()) return node->TryGet<Text>();
        }
        return nullptr;
    };
    const Text* coins = label(kCoinLabels);
    const Text* gems = label(kGemLabels);
    if (!coins && !gems) return "";
    const bool isRight = (!coins || coins->GetText() == FormatAmount(held.coins)) &&
                         (!gems || gems->GetText() == FormatAmount(held.gems));
    if (isRight) return "=";
    return fmt::format("\"{}\" coins and \"{}\" gems", coins ? coins->GetText() : "-",
                       gems ? gems->GetText() : "-");
}

// Invariant 4 for online play. The server takes the stakes as a table starts and books each seat's payout
// as its result comes, into the player's last game. Seen after each step, a stake must answer a room request
// of the game's since the last stake, and a payout must be for a table at which the game sat. The server pays
// out only where it took a stake, so a table that started and was left between two checks, as a match
// quit on the walk home is, shows its stake in its payout: that stake, too, answers a room request.
std::string Invariants::CheckLedger(const std::string& player) {
    const std::vector<std::string>& frames = driver.Embedded().sentFrames;
    for (; framesSeen < frames.size(); ++framesSeen) {
        if (IsRoomRequest(frames[framesSeen])) ++roomRequests;
    }
    StandIn::Server& server = driver.Embedded().Server();
    if (const StandIn::Table* table = server.tables.TableOf(player);
        table && table->status == StandIn::TableStatus::Running && !staked.contains(table->id)) {
        ++checks["4 stakes"];
        staked.insert(table->id);
        if (roomRequests == 0) {
            return fmt::format(
                "The server took a stake of {} at table {} that no room request of the game asked for",
                table->terms.stake, table->id);
        }
        roomRequests = 0;
    }
    const std::string& paid = server.accounts.Get(player).aLastGame._tableId;
    if (paid == lastPaid) return "";
    lastPaid = paid;
    // A table that a starting server called off returns its stakes: nothing the game did.
    if (paid.empty() || server.accounts.Get(player).aLastGame.sSysFlag == "game_called_off") return "";
    ++checks["4 payouts"];
    if (staked.contains(paid)) return "";
    if (roomRequests > 0) {
        staked.insert(paid);
        roomRequests = 0;
        return "";
    }
    return fmt::format("The server paid out {} for table {}, at which the game never sat",
                       server.accounts.Get(player).aLastGame.iWonAmount, paid);
}

// Invariant 3. The game learns of a seat only from the server's answer, and leaves it by a message that
// may be late or lost: a table that the screen does not show is a fault once it has lasted past the time-out
// of a request and a reconnection, with nothing on its way.
std::string Invariants::CheckSeat(const std::string& player, const std::string& place) {
    constexpr double kMostUnseen = 45;
    StandIn::Table* table = driver.Embedded().Server().tables.TableOf(player);
    const double now = Service<Scheduler>().RealTime();
    // A popup over a room hides the room, and one over the menu hides no table.
    const bool isShown = IsTableUnderPopups() || driver.MatchState() != "NONE";
    // Without a connection the game cannot leave: it does so once it is back.
    if (!table || isShown || !Root().socketHandler->isConnected) {
        unseenTableSince = -1;
        return "";
    }
    // What is on its way may yet take the seat away. The socket's own upkeep is on its way every 25 s, so the
    // time unseen goes on meanwhile, and counts only from a quiet moment.
    if (!driver.Embedded().IsQuiet()) return "";
    ++checks["3 seat"];
    if (unseenTableSince < 0) unseenTableSince = now;
    if (now - unseenTableSince <= kMostUnseen) return "";
    return fmt::format(
        "The server has held the player at {} table {} (code \"{}\") for {:.0f} s, while {} shows",
        table->status == StandIn::TableStatus::Running ? "running" : "waiting", table->id, table->code,
        now - unseenTableSince, place);
}

}  // namespace Tarvelo
