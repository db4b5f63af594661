/*
 * Tests how pictures are downloaded, checked, drawn and cached, and how the login reward is paid.
 * The fixture runs against a test server whose answers are set per path, so a test prepares an
 * answer, starts a download, waits briefly and then looks at the sprite, the stored profile or the
 * requests that were made.
 */
#include <QBuffer>
#include <QImage>

#include "data/IconManager.h"
#include "economy/rewards/FacebookReward.h"
#include "menus/profile/ProfilePicHandler.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

// Encodes one plain colour, so that a single pixel of a screenshot is enough to tell whether the
// picture was drawn.
std::string GreenPicture(const char* format, QSize size = {128, 128}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data().toStdString();
}

class Facebook : public ServerJourney {
protected:
    void SetUp() override { LaunchOnline(); }

    // In the top left corner, over everything.
    static Image& NewImage() {
        // Starts from a known avatar, which lets a test tell a drawn download from a refused one
        // by comparing sprites.
        auto& image = Service<Stage>().Root().Instantiate("kit/Picture").Get<Image>();
        image.SetSprite(Placeholder());
        return image;
    }
    static Sprite Placeholder() { return Root().iconManager->Avatar(1); }

    bool CornerIsGreen() {
        const std::filesystem::path file = folder.Path() / "shot.png";
        game->Shot(file);
        const QColor color = QImage(file.c_str()).pixelColor(48, 48);
        // Leaves some room around pure green because JPEG does not keep colours exactly.
        return color.green() > 240 && color.red() + color.blue() < 30;
    }
};

TEST_F(Facebook, OnlyASoundDownloadIsDrawn) {
    const struct {
        const char* id;
        HttpResponse response;
        bool isDrawn;
    } cases[] = {
        {"as-png", {200, GreenPicture("PNG")}, true},
        {"as-jpeg", {200, GreenPicture("JPEG")}, true},
        {"missing", {404, GreenPicture("PNG")}, false},
        {"cut-short", {200, GreenPicture("PNG").substr(0, 60)}, false},
        {"too-wide", {200, GreenPicture("PNG", {5000, 1})}, false},
        {"web-page", {200, "<html></html>"}, false},
    };
    Image& image = NewImage();
    for (const auto& [id, response, isDrawn] : cases) {
        image.SetSprite(Placeholder());
        Answer("/picture?width=128", response);
        ProfilePicHandler::GetProfilePic(id, image);
        game->Wait(0.2);
        EXPECT_EQ(image.GetSprite() != Placeholder(), isDrawn) << id;
        if (isDrawn) {
            EXPECT_TRUE(CornerIsGreen()) << id;
        }
        // The request for a picture must not carry the player's login to another host.
        EXPECT_EQ(Wire().RequestsTo(id).at(0).Header("authorization"), "") << id;
    }
}

TEST_F(Facebook, ADownloadOutlivesItsImageAndOnlyThePlayersOwnIsKept) {
    Answer("/picture", {200, GreenPicture("PNG")});
    Profile().loginType = LoginType::FB;
    Profile().facebookId = "1000001";
    Profile().profilePic = "";
    Image& image = NewImage();
    ProfilePicHandler::GetProfilePic("2000002", image);
    game->Wait(0.2);
    // Somebody else's picture is drawn but must not be stored as the player's own.
    EXPECT_EQ(Profile().profilePic, "");

    Image& doomed = NewImage();
    ProfilePicHandler::ShowOwnPicture(doomed);
    // The image is gone before the answer comes. The download must not touch it, yet its result is
    // kept: the next call draws it without a second request.
    doomed.GetNode().Destroy();
    game->Wait(0.2);
    ProfilePicHandler::ShowOwnPicture(image);
    EXPECT_THAT(image.GetSprite(), testing::HasSubstr("1000001"));
    EXPECT_EQ(CountOf("1000001"), 1);
}

TEST_F(Facebook, TheCachedLoaderAsksAgainOnlyAfterAFailure) {
    // The failed first answer is not cached, so the second round asks again. The third is served
    // from the cache, which makes two requests for three calls.
    for (const int status : {500, 200, 200}) {
        Answer("/picture", {status, GreenPicture("PNG")});
        Image& image = NewImage();
        Root().facebookManager->FetchProfileImage("3000003", image);
        game->Wait(0.2);
        EXPECT_EQ(image.GetSprite() != Placeholder(), status == 200);
    }
    EXPECT_EQ(CountOf("/3000003/picture"), 2);
}

TEST_F(Facebook, TheRewardIsPaidOnceAndOnlyWithAListener) {
    Node& parts = Service<Stage>().Root().Instantiate("tests/net/FacebookReward");
    auto& reward = parts.Find<FacebookReward>("Reward");
    reward.init(parts.Find("Replaced"));
    // A second init must not lead to a second payment.
    reward.init(parts.Find("Replaced"));
    EXPECT_FALSE(parts.Find("Replaced").IsActive());
    game->Step();
    game->Press("ReawardPopup/Button");
    // Nobody listens yet, so the press pays nothing and the reward stays available.
    EXPECT_EQ(Profile().nTotalChips, 2500u);

    std::vector<bool> responses;
    reward.AddResponseDelegate({this, [&](bool isClaimed) { responses.push_back(isClaimed); }});
    game->Press("ReawardPopup/Button");
    EXPECT_THAT(responses, testing::ElementsAre(true));
    EXPECT_FALSE(parts.Find("Reward").IsActive());
    // Sends the claimed amounts on, so that the account on the server can be compared too.
    PlayerDataHandler::Send4in1Request();
    game->Wait(0.5);
    EXPECT_EQ(Account().nTotalChips, 4500);
    EXPECT_EQ(Account().nTotalGems, 125);
}

}  // namespace
}  // namespace Tarvelo
