#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "social/challenges/ChallengeRequest.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using ChallengeRequestTest = ServerJourney;

// The gems waiting for the server go with the first request that leaves, and are then no longer pending,
// so that neither a second acceptance nor the next exchange books them again.
TEST_F(ChallengeRequestTest, PendingGemsTravelWithOneAcceptanceOnly) {
    LaunchOnline();
    const std::uint64_t gems = Account().nTotalGems;
    PlayerConstants::GemsToAdd.Add(3);
    auto& list = PlayerDataHandler::GetPlayerChallengesData().challengesList;
    list = {{._id = "first", .eGameType = "LUDO", .vPrivateCode = "104242"},
            {._id = "second", .eGameType = "LUDO", .vPrivateCode = "104243"}};

    ChallengeRequest::Accept(list.front(), "LUDO_private_room");
    game->Wait(1);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0);
    EXPECT_EQ(Account().nTotalGems, gems + 3);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list.front()._id, "second");

    ChallengeRequest::Accept(list.front(), "LUDO_private_room");
    game->Wait(1);
    EXPECT_TRUE(list.empty());
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    Root().socketHandler->socketEventReceiver->EmitUpdateUserGameDataGlobal();
    ASSERT_TRUE(game->WaitUntil([] { return PlayerDataHandler::Run().is4in1AlreadyCalled == 1; }, 10));
    game->Wait(0.5);
    EXPECT_EQ(Account().nTotalGems, gems + 3);
    EXPECT_EQ(Profile().nTotalGems, gems + 3);
}

}  // namespace
}  // namespace Tarvelo
