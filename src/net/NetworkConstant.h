// The names, paths and codes of the server's interfaces, and the stored access token.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/devices/Device.h"

namespace Tarvelo::NetworkConstant {

// Empty when there is none. Never log it.
inline std::string AccessToken() { return Service<SecretStore>().Get("AccessToken"); }
// Api::Request reads the token anew for each request, so a new one takes effect with the next
// request built; those already built keep the old header. An empty text amounts to having no
// token.
inline void SetAccessToken(const std::string& token) { Service<SecretStore>().Set("AccessToken", token); }
// 1 from a login until the socket has connected.
inline constexpr IntPref bConnectAfterLogin{"bConnectAfterLogin"};

// A fixed number in every build: nothing here asks the device.
constexpr int GetPlatfromCode() { return 8; }
// Never log it.
inline std::string GetDeviceID() { return Service<Device>().UniqueId(); }

// Has no slash at its end because NetworkHandler puts the version code right behind it: with the
// code "5" the base address ends in "/api/v5".
inline constexpr const char* versionEndPoint = "/v";
inline constexpr const char* socketEndPoint = "/socket.io/";
// Comes before versionEndPoint in the base address, straight after the host, and so needs its
// leading slash.
inline constexpr const char* apiEndPoint = "/api";
// A text, not a number. The base address does not use it; its version comes from
// serverConfig.loginVerCode.
inline constexpr const char* apiVersion = "5";
inline constexpr const char* apiVersionSpinWheel = "1";
inline constexpr const char* webServiceVersion = "5";
inline constexpr const char* strReduceTimeTypeDiamonds = "diamond";

// Api::IsFresh accepts this one and responseNotModified; IPTracker accepts only this one.
inline constexpr int responseSuccessCode = 200;
// The same number as responseSuccessCode: a test for one also matches the other, and the two
// cannot both be case labels of one switch.
inline constexpr int responsePreviuosGame = 200;
inline constexpr int responseNewGame = 201;
// Api::IsFresh counts it as a good reply. In HTTP a 304 comes without a body, so a caller has to
// tell it from 200 before reading one.
inline constexpr int responseNotModified = 304;
inline constexpr int responseInvalidData = 400;
inline constexpr int responseUnauthorizedCode = 401;
// Equal to responseSomethingWentWrong, so a reply's status alone cannot tell these two apart.
inline constexpr int responseBadRequest = 404;
inline constexpr int responseSomethingWentWrong = 404;
inline constexpr int responsePreconditionFailedCode = 412;
// HTTP itself calls 417 "Expectation Failed"; the name here gives the meaning that this game
// attaches to it.
inline constexpr int responseDuplicateOrderID = 417;
// HTTP knows 423 as "Locked"; here too the name, not the standard, tells the meaning.
inline constexpr int responseInvalidFBcredentials = 423;
inline constexpr int responseServerError = 500;

// Request paths, below the base address.
inline constexpr const char* loginGuest = "/auth/guest";
// Like the other paths it starts with a slash, because Api::Request joins it to the base address
// without adding one.
inline constexpr const char* loginFB = "/auth/fb";
inline constexpr const char* spinFree = "/spin/free";
inline constexpr const char* SpinAgain = "/player/spinAgain";
// The same, asked for from the panel over the wheel once the result has gone: the game paid that result's win
// and does not report it again.
inline constexpr const char* SpinAgainFromWheel = "/player/spinAgain?sFrom=wheel";
// Paths are compile-time pointers: compare them as std::string_view, since == on two const char*
// compares addresses and not letters.
inline constexpr const char* updateUserLocationAPI = "/player/location";
inline constexpr const char* UPDATE_USER_STATS_HTTP = "/player/cryptic";
inline constexpr const char* UPDATE_USER_PROFILE_DATA_HTTP = "/player/profile";
inline constexpr const char* GET_INVITATION_COUNT_HTTP = "/challenge/count";
// Not a path but the start of a query, to be put behind one: "/challenge/count" becomes
// "/challenge/count?game=" and then the value. It does not fit behind a path that already has a
// "?".
inline constexpr const char* GAME_TYPE_HTTP = "?game=";
inline constexpr const char* GET_CHALLENGES_LIST_HTTP = "/challenge/list";
inline constexpr const char* DECLINE_CHALLENGE_HTTP = "/challenge/decline";
inline constexpr const char* SEND_PRIVATE_INVITATION_HTTP = "/challenge/new";
// Already carries a query, so a further parameter has to be joined with "&".
inline constexpr const char* GET_BUDDY_LIST_HTTP = "/buddy/list?n=1";
inline constexpr const char* GET_PENDING_BUDDY_REQUEST_HTTP = "/buddy/pending?n=1";
inline constexpr const char* ACCEPT_BUDDY_REQUEST_HTTP = "/buddy/request";
inline constexpr const char* DECLINE_BUDDY_REQUEST_HTTP = "/buddy/decline";
inline constexpr const char* CLEAR_WARNING_HTTP = "/report/clearWarning";
inline constexpr const char* CLAIM_REWARD_HTTP = "/reward/claim";
// Ends in a slash, so what is appended must not start with one.
inline constexpr const char* LB_REWARDS_HTTP = "/reward/";
inline constexpr const char* REPORT_PLAYER_HTTP = "/report/player";
inline constexpr const char* CLEAR_NOTIFICATION_QUEUE = "/player/clearNotifyQueue";

// Socket events.
inline constexpr const char* USER_DATA = "userData";
// Event names are matched letter by letter, upper and lower case included, so a text may change
// only together with the server. The constant's own name is free to change, as it never leaves the
// program.
inline constexpr const char* UPDATE_USER_STATS = "updateUserGameData";
inline constexpr const char* UPDATE_USER_PROFILE_DATA = "updateUserData";
inline constexpr const char* UPDATE_CURRENCY = "updateCurrency";
inline constexpr const char* GET_SPIN_WHEEL = "spinWheel";
inline constexpr const char* GET_SPIN_WHEEL_DONE = "spinwheelAction";
inline constexpr const char* SET_SPIN_WHEEL_REDUCE_TIME = "spinWheelTimeReducer";
inline constexpr const char* GET_ACHIEVEMENT_DATA = "achievements";
inline constexpr const char* UPDATE_ACHIEVEMENT_DATA = "updateAchievements";
inline constexpr const char* GET_LEADERBOARD = "leaderboard";
inline constexpr const char* GET_NEW_CHALLENGE = "newInvitation";
// The socket and the HTTP interface name the same action differently: here
// "declinePrivateInvitation", there "/challenge/decline". One cannot be derived from the other.
inline constexpr const char* DECLINE_CHALLENGE = "declinePrivateInvitation";
inline constexpr const char* UPDATE_BUDDY_REQUEST = "buddyRequest";
inline constexpr const char* NEW_BUDDY_REQUEST = "newBuddyRequest";
inline constexpr const char* ACCEPT_BUDDY_REQUEST = "buddyRequestAccepted";
inline constexpr const char* GET_BUDDY_LIST = "getBuddies";
inline constexpr const char* GET_PENDING_BUDDY_REQUEST = "getPendingBuddyRequests";
inline constexpr const char* GET_CHALLENGES_LIST = "getPrivateInvitations";
inline constexpr const char* BLOCK_CHAT_OR_GIFT = "blockChatOrGift";
inline constexpr const char* SEND_PRIVATE_INVITATION = "sendPrivateInvitation";
inline constexpr const char* GET_INVITATION_COUNT = "invitationCount";
inline constexpr const char* CONDUCT_SUMMARY_OVER = "conductSummaryOver";
inline constexpr const char* CHECK_RUUNING_GAME = "checkRunningGame";
// The room names keep the game's prefix in capitals, unlike the other events.
inline constexpr const char* LUDO_PUBLIC_ROOM = "LUDO_public_room";
inline constexpr const char* LUDO_PRIVATE_ROOM = "LUDO_private_room";
inline constexpr const char* SNL_PUBLIC_ROOM = "SNL_public_room";
inline constexpr const char* SNL_PRIVATE_ROOM = "SNL_private_room";
inline constexpr const char* TABLE_INIT = "tableInit";
inline constexpr const char* THROW_DICE = "throwDice";
// Differs from throwDice only by its ending, so compare whole names and not their beginnings.
inline constexpr const char* THROW_DICE_SNL = "throwDiceSNL";
inline constexpr const char* USER_ACTION = "userAction";
inline constexpr const char* LEAVE_GAME = "leave";
inline constexpr const char* GAME_FINISHED = "gameFinished";
inline constexpr const char* START_PVT_TABLE = "startPvtTableGame";
inline constexpr const char* PING_PONG = "pingPong";
inline constexpr const char* ASSIGN_SOCKET = "assignSocket";
inline constexpr const char* CHANGE_AUTO_STATUS = "changeAutoStatus";
inline constexpr const char* CLAIM_REWARD = "claimReward";
inline constexpr const char* LB_REWARDS = "lbRewards";
inline constexpr const char* LB_WINNER_DECLARE = "lbWinnerDeclare";
inline constexpr const char* CHAT_OR_GIFT = "chatOrGift";
inline constexpr const char* GC = "gc";
inline constexpr const char* CC = "cc";
inline constexpr const char* PC = "pc";
// The text says "reportUser" although the constant says player; search for both when tracing this
// event.
inline constexpr const char* REPORT_PLAYER = "reportUser";
inline constexpr const char* UPDATE_COINS_IAP = "inAppChips";
inline constexpr const char* UPDATE_GEMS_IAP = "inAppGems";
inline constexpr const char* UPDATE_OFFERS_IAP = "inAppOffers";
inline constexpr const char* UPDATE_BUDDIES_IAP = "inAppBuddies";
inline constexpr const char* UPDATE_NOADS_IAP = "inAppNoAds";
inline constexpr const char* UPDATE_SPINPACK_IAP = "inAppSpinPack";
inline constexpr const char* UPDATE_VIDEOPACK_IAP = "inAppVideoPack";
inline constexpr const char* UPDATE_INSTALLED_PROMO_GAME = "installedOtherGame";
inline constexpr const char* GAME_INIT = "gameInit";
inline constexpr const char* PLAY = "play";
inline constexpr const char* RESULT = "result";
inline constexpr const char* SPECIAL_ITEMS = "specialItem";
inline constexpr const char* CARDS = "card";
inline constexpr const char* PREV_GAME = "prevGame";
inline constexpr const char* EXIT = "exit";

}  // namespace Tarvelo::NetworkConstant
