// The scene that stays for the whole run: the managers, the backdrops under the game scene, and the
// overlays over it.
import QtQuick
import Kit

Layer {
    name: "AppController"
    components: ["AppController", "OrientationManager"]

    Node {
        name: "Managers"

        Node { name: "PrefabsDataManager"; components: ["PrefasDataManager"] }
        Node { name: "IconManager"; components: ["IconManager"] }
        Node { name: "LocalizationManager"; components: ["LocalizationDataHandler", "LocalizationManager"] }
        Node {
            name: "SoundManager"
            components: ["SoundManager"]

            Node { name: "BGMusic"; components: ["AudioSource"] }
            Node {
                name: "SFX"
                Repeater {
                    model: 12
                    Node { name: index; components: ["AudioSource"] }
                }
            }
        }
        Node { name: "ButtonHandler"; components: ["ButtonHandler"] }
        Node { name: "TimeManagement"; components: ["TimeManagement"] }

        Node {
            name: "AnalyticsManager"
            components: ["AnalyticsManager", "PushHandler"]
            property string uiNotification: "../../GameNotification"
        }
        Node { name: "UIShareManager"; components: ["ShareGameManager"] }

        Node { name: "GameDataHandler"; components: ["GameDataHandler"] }
        Node {
            name: "NetworkHandler"
            components: ["NetworkHandler", "IPTracker"]

            Node { name: "APILoginGuest"; components: ["APILoginGuest"] }
            Node { name: "APILoginFB"; components: ["APILoginFB"] }
        }
        Node {
            name: "SocketHandler"
            components: ["SocketHandler"]

            Node { name: "SocketEventReceiver"; components: ["SocketEventReceiver"] }
        }
        Node { name: "LoginManager"; components: ["LoginManager"] }
        Node { name: "FacebookManager"; components: ["FacebookHandler"] }

        Node { name: "InventoryManager"; components: ["InventoryManager"] }
        Node { name: "InAppManager"; components: ["InAppManager"] }
        Node { name: "SpinWheelManager"; components: ["SpinWheelApi"] }
        Node {
            name: "AdController"
            components: ["AdController"]

            Node { name: "Admob"; components: ["AdmobHandler"] }
        }
        Node { name: "BuddiesManager"; components: ["BuddiesManager"] }
        Node { name: "PlayerCountHandler"; components: ["PlayerCountHandler"] }
    }

    Layer {
        name: "UIManager"
        components: ["LoadUnloadPanel", "SocialPushes", "UiSocketHandler", "WalletPushes", "RoomPushes", "NoticePushes",
                     "PrizePushes", "AnimCurves"]

        Backdrop { name: "BackgroundLudo" }
        Backdrop { name: "BackgroundSNL"; sprite: "backdrops/snl"; active: false }
    }

    Layer { name: "GameScene" }
    Layer { name: "Fireworks"; active: false }
    Layer {
        name: "Leaderboard"
        components: ["LeaderboardToggler"]

        Layer { name: "LudoCanvas"; source: "leaderboard/LeaderboardCanvas" }
        Layer { name: "SnlCanvas"; source: "leaderboard/SnlLeaderboardCanvas"; active: false }
        Layer { name: "GiftWonFlashPanel"; source: "leaderboard/GiftWonFlashPanel" }
    }

    Layer {
        name: "GameUIHandler"
        components: ["GameUIHandler"]

        Layer {
            name: "LoadingUIHandler"
            components: ["LoadingUIHandler"]
            Layer { name: "LoadingPanel"; source: "shell/screens/LoadingOverlay" }
        }
    }
    Layer { name: "Advertisements"; source: "ads/AdPlaceholders" }
    Layer { name: "ShareSheet"; source: "shell/services/ShareSheet" }
    Layer { name: "PurchaseSheet"; source: "economy/store/PurchaseSheet" }
    Layer {
        name: "TextEntry"
        components: ["KeyboardHost"]
        Layer { name: "Keyboard"; source: "kit/Keyboard" }
    }
    Layer { name: "GameNotification"; source: "shell/services/UINotification" }
    Layer {
        name: "CanvasToast"
        Layer { name: "Toast"; source: "shell/screens/Toast" }
    }
}
