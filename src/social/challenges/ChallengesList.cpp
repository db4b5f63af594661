/*
 * Reads the server's list of challenges into PlayerDataHandler's challengesList and serves the
 * rows built from it. Read repairs number fields and drops entries that do not fit, and
 * OfCurrentGame then picks those of the loaded game. Accept and Decline each tell the server and
 * take the record off the same list, so rows have to be built again from it afterwards.
 */
#include "social/challenges/ChallengesList.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "social/challenges/ChallengeRequest.h"

namespace Tarvelo::ChallengesList {

std::optional<bool> Read(const std::string& data) {
    const std::optional<Json> json = ParseJson(data);
    if (!json || !json->is_array()) {
        Log::Warning("The list of challenges is no list; it is kept");
        return std::nullopt;
    }
    auto& list = PlayerDataHandler::GetPlayerChallengesData().challengesList;
    // Cleared only once the reply has proved to be an array, so a broken reply costs no records.
    list.clear();
    for (Json entry : *json) {
        // The stake and the undo flag are numbers, quoted or not, whose fraction is dropped.
        for (const char* key : {"iLobbyChips", "bUndo"}) {
            if (!entry.is_object() || !entry.contains(key)) continue;
            Json& field = entry[key];
            const std::optional<double> number = field.is_number() ? std::optional(field.get<double>())
                                                 : field.is_string()
                                                     ? ParseNumber<double>(field.get<std::string>())
                                                     : std::nullopt;
            // "12.7" becomes 12, while -1 and 4294967296 do not fit 32 unsigned bits and stay as
            // they came for Records::Read to judge.
            if (number && *number >= 0 && *number < 4294967296.0) field = static_cast<std::uint32_t>(*number);
        }
        NewChallengeData challenge;
        if (!Records::Read(entry, challenge)) {
            Log::Warning("An unsound challenge was dropped");
            continue;
        }
        if (challenge.IsPlayableHere()) list.push_back(std::move(challenge));
    }
    // Speaks of the reply and not of the stored list: a reply whose entries were all dropped gives
    // false, though the list is then empty.
    return json->empty();
}

std::string GameNumberOf(const std::string& eGameType) {
    // A value that is already a number is returned as written; only names go through the table of
    // games.
    if (ParseNumber<int>(eGameType)) return eGameType;
    for (const Games game : {Games::NONE, Games::LUDO, Games::SNL}) {
        if (eGameType == NameOf(game)) return std::to_string(static_cast<int>(game));
    }
    Log::Debug("The game {} of a challenge cannot be read", eGameType);
    return eGameType;
}

// Returns copies, so a row can keep its record while Accept or Decline erases from the stored
// list.
std::vector<NewChallengeData> OfCurrentGame() {
    const std::string current = std::to_string(static_cast<int>(Root().currGameType));
    std::vector<NewChallengeData> shown;
    for (const NewChallengeData& challenge : PlayerDataHandler::GetPlayerChallengesData().challengesList) {
        if (GameNumberOf(challenge.eGameType) == current) shown.push_back(challenge);
    }
    return shown;
}

// With a stake of 500, bUndo 0 gives "CLASSIC>500", and a value without a name, such as 2, gives
// "2>500".
std::string BetText(const NewChallengeData& challenge) {
    const std::string kind = challenge.bUndo == 0   ? "CLASSIC"
                             : challenge.bUndo == 1 ? "POPULAR"
                                                    : std::to_string(challenge.bUndo);
    return kind + ">" + std::to_string(challenge.iLobbyChips);
}

bool Accept(const NewChallengeData& challenge) {
    if (!ChallengeRequest::HasCoinsFor(challenge)) return false;
    // The challenges tab stays open and answers a refusal itself.
    ChallengeRequest::Accept(challenge, ChallengeRequest::EventNameOfCurrentGame(),
                             ChallengeAcceptance::Refusal::LeftToTheScreen, true);
    return true;
}

void Decline(const NewChallengeData& challenge) {
    Root().socketHandler->ChallengeDeclineRequestToServer(challenge._id, challenge.eGameType);
    std::erase_if(PlayerDataHandler::GetPlayerChallengesData().challengesList,
                  [&](const NewChallengeData& entry) { return entry._id == challenge._id; });
}

}  // namespace Tarvelo::ChallengesList
