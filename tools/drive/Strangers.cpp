#include "tools/drive/Strangers.h"

#include <fmt/format.h>

#include "net/NetworkConstant.h"

namespace Tarvelo {
namespace {

// The challenger's private Ludo table: the lobby and stake of the game's own smallest private room.
constexpr int kPrivateLobby = 4;
constexpr std::int64_t kStake = 1000;
// How long the challenger waits for more players once the player has joined, and the second device stays.
constexpr TimeSpan kStartAfter = std::chrono::seconds(5);
constexpr TimeSpan kSecondDeviceStays = std::chrono::seconds(5);
// There are 64 gifts.
constexpr int kGiftCount = 64;
// Enough to put the player among a day's winners, who are few on the embedded server.
constexpr int kRating = 40;

constexpr std::array kWords{"Good luck!", "Well played", "नमस्ते", "🙂🎲", "<b>hi</b> & \"you\""};

}  // namespace

struct Strangers::Guest {
    std::string id;
    std::string token;
    std::unique_ptr<SocketIoClient> socket;
};

Strangers::Strangers(EmbeddedNetwork& host, const Clock& clock, const Settings& settings)
    : host(host),
      clock(clock),
      origin(settings.Get("server.url")),
      network(clock, std::make_shared<EmbeddedNetwork>(host)),
      cipher(settings),
      random(0x5EED) {}

Strangers::~Strangers() = default;

void Strangers::Act(StrangerAct act) {
    if (Player().empty()) return Count(act, false);
    switch (act) {
        case StrangerAct::Challenge: return Count(act, Challenge());
        case StrangerAct::BuddyRequest: return Count(act, AskToBeBuddies());
        case StrangerAct::Gift:
        case StrangerAct::Chat: return Count(act, TalkAtTable(act));
        case StrangerAct::Notice: return Count(act, Notify());
        case StrangerAct::Prize: return Count(act, Rate());
        case StrangerAct::AutoLogout: return Count(act, LogInElsewhere());
    }
}

void Strangers::Poll() {
    network.Poll();
    if (!host.IsServing()) return;
    if (isInvitationDue) Invite();
    StartFullTable();
    if (secondDevice && clock.UtcNow() >= secondDeviceLeavesAt) secondDevice.reset();
}

void Strangers::Count(StrangerAct act, bool isDone) { ++(isDone ? done : skipped)[NameOf(act)]; }

std::string Strangers::Player() const {
    if (!host.IsServing()) return "";
    const std::string token = NetworkConstant::AccessToken();
    return token.empty() ? "" : host.Server().accounts.OwnerOfToken(token).value_or("");
}

std::unique_ptr<Strangers::Guest> Strangers::NewGuest(const std::string& name, bool isOnline) {
    HttpRequest login{HttpMethod::Post, origin + "/api/v1/auth/guest", {}};
    const std::string device = fmt::format("stranger-{}", ++guestCount);
    login.SetForm({{"data", cipher.Encrypt(JsonText({{"did", device}, {"sName", name}}), random)}});
    const HttpResponse response = host.Server().routes.Handle(login);
    const std::optional<Json> answer = ParseJson(cipher.Decrypt(response.body).value_or(""));
    // A new account is answered 201 Created, one that the device had already 200.
    if ((response.status != 200 && response.status != 201) || !answer) return nullptr;
    auto guest = std::make_unique<Guest>();
    guest->id = JsonField<std::string>(*answer, "_id").value_or("");
    guest->token = response.Header("authorization");
    if (!isOnline) return guest;
    guest->socket = std::make_unique<SocketIoClient>(network, origin + "/v1/socket.io/",
                                                     SocketOptions{.query = {{"t", guest->token}}});
    return guest;
}

HttpResponse Strangers::Call(const Guest& guest, HttpMethod method, const std::string& path,
                             const Json& payload) {
    HttpRequest request{method, origin + "/api/v1" + path, {{"authorization", "Bearer " + guest.token}}};
    request.SetForm({{"data", cipher.Encrypt(JsonText(payload), random)}});
    return host.Server().routes.Handle(request);
}

Strangers::Guest* Strangers::Challenger() {
    // A challenger who can no longer pay, or whose socket has given up, makes way for a new one.
    if (challenger &&
        (host.Server().accounts.Get(challenger->id).nTotalChips < kStake ||
         (!challenger->socket->IsConnected() && !host.Server().sockets.IsOnline(challenger->id))))
        challenger.reset();
    if (!challenger) challenger = NewGuest("Ravi", true);
    return challenger.get();
}

// Opens a private table, unless the challenger waits at one already, and invites the player to it once it
// is open: the player's Accept then joins it as any invitation's would.
bool Strangers::Challenge() {
    Guest* guest = Challenger();
    if (!guest || !guest->socket->IsConnected()) return false;
    const StandIn::Table* table = host.Server().tables.TableOf(guest->id);
    if (table && table->status != StandIn::TableStatus::Waiting) return false;
    if (!table) {
        guest->socket->Emit("LUDO_private_room",
                            {{"data", cipher.Encrypt(JsonText({{"vPrivateCode", "newTable"},
                                                               {"iLobbyId", kPrivateLobby},
                                                               {"iLobbyChips", kStake},
                                                               {"nGemsToAdd", ""}}),
                                                     random)}});
    }
    isInvitationDue = true;
    return true;
}

void Strangers::Invite() {
    if (!challenger) {
        isInvitationDue = false;
        return;
    }
    const StandIn::Table* table = host.Server().tables.TableOf(challenger->id);
    if (!table) return;
    isInvitationDue = false;
    const std::string player = Player();
    if (player.empty() || table->status != StandIn::TableStatus::Waiting) return;
    Call(*challenger, HttpMethod::Post, "/challenge/new",
         {{"_receiverId", player}, {"vPrivateCode", table->code}});
}

void Strangers::StartFullTable() {
    if (!challenger) return;
    const StandIn::Table* table = host.Server().tables.TableOf(challenger->id);
    if (!table || table->status != StandIn::TableStatus::Waiting || table->seats.size() < 2) {
        startsAt.reset();
        return;
    }
    if (!startsAt) startsAt = clock.UtcNow() + kStartAfter;
    if (clock.UtcNow() < *startsAt || !challenger->socket->IsConnected()) return;
    startsAt.reset();
    challenger->socket->Emit("startPvtTableGame",
                             {{"data", cipher.Encrypt(JsonText({{"_tableId", table->id}}), random)}});
}

// From a new player each time, as a request between two who are buddies or asked already changes nothing.
bool Strangers::AskToBeBuddies() {
    const std::unique_ptr<Guest> guest = NewGuest(fmt::format("Asha {}", guestCount + 1), false);
    return guest && Call(*guest, HttpMethod::Post, "/buddy/request", {{"_receiver", Player()}}).status == 200;
}

// Only the challenger can share a table with the player, and only once the player has joined it.
bool Strangers::TalkAtTable(StrangerAct act) {
    if (!challenger || !challenger->socket->IsConnected()) return false;
    const std::string player = Player();
    const StandIn::Table* table = host.Server().tables.TableOf(challenger->id);
    if (!table || table->status != StandIn::TableStatus::Running) return false;
    const std::optional<int> from = table->SeatOf(challenger->id);
    const std::optional<int> to = table->SeatOf(player);
    if (!from || !to) return false;
    const Json payload =
        act == StrangerAct::Gift
            ? Json{{"a", *from + 1}, {"b", *to + 1}, {"c", random.Range(0, kGiftCount)}}
            : Json{{"a", *from + 1},
                   {"b", kWords.at(static_cast<std::size_t>(random.Range(0, kWords.size())))}};
    challenger->socket->Emit(act == StrangerAct::Gift ? "gc" : "pc",
                             {{"data", cipher.Encrypt(JsonText(payload), random)}});
    return true;
}

bool Strangers::Notify() {
    if (!host.Server().sockets.IsOnline(Player())) return false;
    host.Server().notices.Notify(Player(), {.title = "Brimvale", .message = "Thank you for playing today."});
    return true;
}

// The server has no way to hand a prize to a player who has not won: the player is rated among the day's
// best, as a good match would, and the day's close makes him a winner through the leaderboards' own logic.
bool Strangers::Rate() {
    host.Server().leaderboards.AddRating(Player(), StandIn::Game::Ludo, kRating);
    return true;
}

// A second device of the same account connects; the server tells the first "autoLogout".
bool Strangers::LogInElsewhere() {
    if (secondDevice) return false;
    secondDevice = std::make_unique<SocketIoClient>(
        network, origin + "/v1/socket.io/", SocketOptions{.query = {{"t", NetworkConstant::AccessToken()}}});
    secondDeviceLeavesAt = clock.UtcNow() + kSecondDeviceStays;
    return true;
}

}  // namespace Tarvelo
