// See PlayerStatistics.h.
import QtQuick
import Kit

Screen {
    id: screen
    property bool snl: false

    title: "Statistics"
    components: ["PlayerStatistics"]

    component Section: Panel {
        property alias term: heading.term
        default property alias tiles: grid.data
        x: 714
        width: 1094
        height: grid.height + 124

        data: [
            Label { id: heading; x: 48; y: 20; width: 900; align: Text.AlignLeft; header: true; size: 34; color: Theme.gold },
            Flow { id: grid; x: 48; y: 80; width: 1000; spacing: 32 }
        ]
    }
    component Statistic: Control {
        id: tile
        property alias valueName: value.name
        property alias term: caption.term
        property alias explanation: note.term
        property alias sprite: mark.sprite
        property real scaleDivider: 24
        width: 483
        height: 164

        Slab { color: tile.selected ? Theme.plain : Theme.quiet }
        Layer {
            name: "Image"
            Picture { id: mark; x: 18; y: 12; width: 84 }
            Label { id: value; x: 112; y: 10; width: tile.width - 136; size: 60; header: true; align: Text.AlignRight }
        }
        Label { id: caption; x: 20; y: 100; width: tile.width - 40; size: 28; color: Theme.textSoft; header: true; align: Text.AlignRight }
        Layer {
            name: "DescriptionParent"
            active: false

            Slab { color: Theme.cream }
            Label { id: note; anchors.fill: parent; anchors.margins: 14; wrap: true; size: 28; header: true; color: Theme.ink }
        }
    }
    component Wallet: Amount {
        y: 476
        width: 232
    }

    Layer {
        name: "Bg"

        BackButton {}
        Panel {
            x: Theme.marginX + 16
            y: 178
            width: 566
            height: 810

            Node {
                name: "ProfileImageButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 220
                height: width

                Layer {
                    name: "Mask"
                    Avatar { name: "UserProfileImage"; anchors.fill: parent; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
                }
            }
            Picture { name: "ImgFlag"; x: 340; y: 196; width: 80; height: 60; radius: 10 }
            Layer {
                name: "UserNameInputField"
                Label { name: "TxtPlayerName"; x: 30; y: 274; width: 506; size: 46; header: true }
            }
            Node {
                name: "XpBar"
                x: 110
                y: 380
                width: 408
                height: 44

                Bar { name: "ImgXPFill"; anchors.fill: parent; color: Theme.good }
                Label { name: "TxtXP"; anchors.fill: parent; header: true; size: 26; raised: true }
            }
            Picture {
                name: "ImgStar"
                x: 36
                y: 348
                width: 104
                sprite: "common/star"

                Label { name: "TxtLevel"; x: 22; y: 32; width: 60; size: 36; header: true; color: Theme.ink }
            }
            Wallet { name: "ImgBgCoins"; labelName: "TxtCoins"; x: 40; width: 276 }
            Wallet { name: "ImgBgGems"; labelName: "TxtGems"; x: 326; width: 194; sprite: "common/gem" }
            Node {
                name: "ImgBgRating"
                x: 48
                y: 570
                width: 472
                height: 64

                Well { anchors.fill: parent; radius: 32 }
                Label { term: "Performance_Rating"; x: 28; width: 310; height: 64; size: 26; align: Text.AlignLeft; color: Theme.textSoft }
                Label { name: "TxtRating"; x: 340; width: 106; height: 64; header: true; align: Text.AlignRight; color: Theme.gold }
            }
            Button { name: "BtnEditProfile"; x: 68; y: 674; width: 430; icon: "edit"; term: "Edit_Profile"; primary: true }
            Picture { visible: screen.snl; x: 143; y: 654; width: 280; height: 130; sprite: "brand/logo" }
        }
        Section {
            name: "VsComBg"
            term: "vs_Computer"
            y: 178

            Statistic { name: "Win"; valueName: "TxtLCW"; sprite: "common/trophy"; term: "Total_Wins"; explanation: "Explain_computer_wins" }
            Statistic { name: "Loss"; valueName: "TxtLCL"; sprite: "profile/loss"; term: "Total_Losses"; explanation: "Explain_computer_losses" }
        }
        Section {
            name: "OnlineMultiplayerBg"
            term: "Online_Multiplayer"
            y: 504

            Statistic { name: "Win"; valueName: "TxtLMW"; width: 311; sprite: "common/trophy"; term: "Total_Wins"; explanation: "Explain_online_wins" }
            Statistic { name: "Loss"; valueName: "TxtLML"; width: 311; sprite: "profile/loss"; term: "Total_Losses"; explanation: "Explain_online_losses" }
            Statistic { name: "WinStreak"; valueName: "TxtWinStreak"; width: 311; sprite: "profile/streak"; term: "Win_Streak"; explanation: "Explain_win_streak" }
            Statistic {
                name: "TokensCaptured"
                valueName: "TxtTokensCaptured"
                sprite: screen.snl ? "profile/ladder" : "profile/capture"
                term: screen.snl ? "Ladder_Climbed" : "Opponent_Tokens_Captured"
                explanation: screen.snl ? "Explain_ladders" : "Explain_captures"
            }
            Statistic {
                name: "TokenDied"
                valueName: "TxtTokenDied"
                sprite: screen.snl ? "profile/snake" : "profile/captured"
                term: screen.snl ? "Snake_Bite_s" : "My_Tokens_Captured"
                explanation: screen.snl ? "Explain_snake_bites" : "Explain_tokens_lost"
            }
        }
    }
}
