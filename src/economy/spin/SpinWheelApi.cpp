#include "economy/spin/SpinWheelApi.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelModule.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "engine/base/Json.h"
#include "engine/ui/Controls.h"
#include "net/Api.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(SpinWheelApi);

namespace {

constexpr int kRefused = 422;
constexpr double kRefreshPause = 5;

// A number or numeric text, truncated toward zero.
int Truncated(const Json& value) {
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        number = std::stod(value.get<std::string>());
    } else {
        throw std::invalid_argument("not a number");
    }
    if (!std::isfinite(number) || std::abs(number) > 2e9) throw std::out_of_range("out of range");
    return static_cast<int>(number);
}

HttpRequest SpinRequest(const std::string& path, bool withType) {
    HttpRequest request = Api::Request(HttpMethod::Get, path);
    if (withType) request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

bool IsOk(const HttpReply& reply) {
    return reply.state == HttpRequestState::Finished && Api::StatusOf(reply) == 200;
}

}  // namespace

namespace SpinWheelReply {

Fields Read(const std::string& json) {
    const Json object = Json::parse(json);
    if (!object.is_object()) throw std::invalid_argument("not an object");
    Fields fields;
    if (object.contains("dNextSpinWheel") && object["dNextSpinWheel"].is_string())
        fields.dNextSpinWheel = object["dNextSpinWheel"].get<std::string>();
    if (object.contains("slice")) fields.nSpinValue = Truncated(object["slice"].at(1));
    if (object.contains("nSpinVideoCap")) fields.nSpinVideoCap = Truncated(object["nSpinVideoCap"]);
    fields.utcTimestamp = JsonField<std::int64_t>(object, "utcTimestamp");
    return fields;
}

}  // namespace SpinWheelReply

SpinWheelUIManager* SpinWheelApi::pSpinWheelUIManager() const {
    if (Root().currGameType != Games::LUDO && Root().currGameType != Games::SNL) return nullptr;
    const int state = StateOfCurrentGame(UiScreenState::SpinWheelUIScreen, UIState::SpinWheelUIScreen);
    Node* panel =
        Root().UIPanels.size() > static_cast<std::size_t>(state) ? Root().UIPanels[state].Get() : nullptr;
    return panel ? panel->TryGet<SpinWheelUIManager>() : nullptr;
}

SpinWheelModule* SpinWheelApi::pSpinWheelModule() const { return SpinWheelModule::instance.Get(); }

void SpinWheelApi::SpinWheelDataRequest(const std::string& path) {
    // A free spin has an id of its own, so that a copy of its request that reaches the server turns the
    // wheel once.
    const bool isFreeSpin = path == NetworkConstant::spinFree;
    const HttpRequest request = SpinRequest(
        isFreeSpin ? fmt::format("{}?sSpinId={}", path, PlayerDataHandler::NewBookingId()) : path, true);
    Log::Debug("<color=red>Url --- {0}</color>", request.url);
    if (isFreeSpin) {
        ++freeSpinsAsked;
        Service<Network>().Send(request, {this, &SpinWheelApi::SpinWheelDataCallBack});
        return;
    }
    // A spin again earns a spin, and its answer brings no slice: one that comes after the player has spun
    // with the spin it earned would stop the wheel on nothing, while the spin's own answer tells the win
    // that the server booked, and the spin fields as they are now.
    const int spinsAskedBefore = freeSpinsAsked;
    Service<Network>().Send(request, {this, [this, spinsAskedBefore](const HttpReply& reply) {
                                          if (freeSpinsAsked != spinsAskedBefore)
                                              return Log::Info("A spin again's answer came after a spin");
                                          SpinWheelDataCallBack(reply);
                                      }});
}

void SpinWheelApi::SpinWheelDataCallBack(const HttpReply& reply) {
    try {
        if (IsOk(reply)) {
            Log::Debug("<color=red>response code 200:</color>{}", reply.response->body);
            const std::optional<std::string> text = Api::Deciphered(reply.response->body, "spin wheel");
            if (!text) throw std::invalid_argument("the reply is not enciphered JSON");
            const SpinWheelReply::Fields fields = SpinWheelReply::Read(*text);
            if (fields.dNextSpinWheel) {
                Log::Debug("<color=red>Date value not null</color>");
                SyncData(*fields.dNextSpinWheel, fields.nSpinValue, fields.nSpinVideoCap);
            }
            if (fields.utcTimestamp) {
                spinBookedAt = fields.utcTimestamp;
                PlayerDataHandler::KnowBookedState(*fields.utcTimestamp);
            }
            // The profile first: the wheel aims at the stored value. Only a wheel that turns is aimed: the
            // other game's wheel, come meanwhile, may never have been shown.
            SpinWheelUIManager* screen = pSpinWheelUIManager();
            if (screen && screen->rotateSpinWheel().spinFlag) screen->rotateSpinWheel().Rotate();
            gotSpinRewardFromServer = true;
            // The wheel went before the answer came, and its result waits for the player's return: the
            // server's profile brings the win that the server booked to the wallet meanwhile.
            if (!screen || !screen->spinWheelUI().IsLive()) AskForTheBookedWin();
            return;
        }
        if (Api::StatusOf(reply) == kRefused) {
            Log::Debug("<color=red>response code 422:</color>{}", reply.response->body);
            const SpinWheelReply::Fields fields = SpinWheelReply::Read(reply.response->body);
            const std::string next = fields.dNextSpinWheel.value_or(
                IsoDateText(TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC)));
            SyncData(next, 0, fields.nSpinVideoCap);
        }
    } catch (const std::exception& fault) {
        Log::Warning("Spin reward Exception : {}", fault.what());
    }
    Invoke(kFailureDelay, &SpinWheelApi::HandleSpinRewardReqFail);
}

void SpinWheelApi::SyncData(const std::string& nextSpinDataTime, int upcomingReward, int capingvalue) {
    Profile().nSpinValue = upcomingReward;
    Profile().nSpinVideoCap = capingvalue;
    Profile().dNextSpinWheel = nextSpinDataTime;
    PlayerDataHandler::SavePlayerProfile();
    if (Constant::Run().isSynced) return;
    Constant::Run().isSynced = true;
    ResetSpinWheelUi();
}

void SpinWheelApi::ResetSpinWheelUi() {
    if (Root().currGameType != Games::LUDO && Root().currGameType != Games::SNL) return;
    Node* menu = Root().UIPanels[MainMenuState()].Get();
    if (menu && menu->IsLive()) {
        if (SpinWheelModule* module = pSpinWheelModule()) module->ResetData();
    } else if (SpinWheelUIManager* screen = pSpinWheelUIManager(); screen && screen->IsLive()) {
        screen->StartTimers();
    }
}

void SpinWheelApi::HandleSpinRewardReqFail() {
    SpinWheelUIManager* screen = pSpinWheelUIManager();
    if (screen) screen->spinWheelUI().UnlockAfterFailure();
    Screens().ShowToast(Locale::Something_went_wrong_, LoadUnloadPanel::kToastSeconds + 3);
    if (screen && screen->IsLive()) screen->OnExitSpinWheel();
    if (SpinWheelModule* module = pSpinWheelModule()) {
        module->SetUIForWaitingForSync();
        // Without a reply the next data could be long in coming, and the player may want to try again.
        module->Get<Button>().SetInteractable(true);
    }
    // The server books a free spin's win as it answers, so a spin that failed on the way back (its reply
    // lost or unreadable, or a proxy's second try refused as not due) may have been booked all the same:
    // the server's profile tells the wallet, and brings the spin fields with it.
    PlayerDataHandler::Send4in1Request();
}

void SpinWheelApi::AskForTheBookedWin() const {
    spinBookedAt ? PlayerDataHandler::AskForTotalsAfter(*spinBookedAt) : PlayerDataHandler::Send4in1Request();
}

Routine SpinWheelApi::ResetSpinValue() {
    resetingSpin = true;
    while (resetingSpin) {
        co_await Until([] { return InternetChecker::IsInternetAvailable(false); });
        HttpReply reply;
        co_await Api::Fetch(SpinRequest("/player/refreshSpin", false), &reply);
        if (IsOk(reply)) {
            try {
                const Json object = Json::parse(reply.response->body);
                resetingSpin = false;
                ResetSpinValueCallBack(Truncated(object.at("nSpinValue")));
                co_return;
            } catch (const std::exception& fault) {
                Log::Warning("Spin refresh Exception : {}", fault.what());
            }
        }
        co_await Seconds(kRefreshPause);
    }
}

void SpinWheelApi::ResetSpinValueCallBack(int nextSpinReward) {
    Constant::Run().isSynced = true;
    Profile().nSpinValue = nextSpinReward;
    ResetSpinWheelUi();
}

}  // namespace Tarvelo
