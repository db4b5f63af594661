// See SpinWheelUIManager.h. The wheel on the left with its pointer at the top; the panels lie on the right.
import QtQuick
import Kit

Screen {
    id: screen
    components: ["SpinWheelUIManager"]
    title: "SPIN"

    component Counter: Node {
        width: 64
        height: 64
        x: -20
        y: -20
        Box { anchors.fill: parent; radius: 32; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
        Label { name: "TxtWatchCounter"; anchors.fill: parent; text: "0"; header: true }
    }

    Node { name: "SpinState" }

    Layer {
        name: "SpinWheelUI"
        components: ["SpinWheelUI"]

        Node {
            name: "GenerateSpinWheel"
            components: ["GenerateSpinWheel"]
            x: 200
            y: 200
            width: 700
            height: 700

            Picture { name: "SparkingStarParent"; anchors.centerIn: parent; width: 780; height: 780; sprite: "common/glow"; color: Theme.gold }
            Picture { anchors.centerIn: parent; width: 720; height: 720; sprite: "common/disc"; color: Theme.cream }
            Node {
                name: "Wheel"
                components: ["RotateSpinWheel"]
                anchors.centerIn: parent
                width: 680
                height: 680

                WheelSectors { name: "Sectors" }
            }
            // The hub, with the game's mark.
            Picture { anchors.centerIn: parent; width: 132; height: 132; sprite: "common/disc"; color: Theme.gold }
            Picture { anchors.centerIn: parent; width: 108; height: 108; radius: 54; sprite: "brand/icon" }
            // The pointer, short of the coins at the rim.
            Box { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 44; height: 76; radius: 22; color: Theme.danger; rim: Theme.text; rimWidth: 5 }
        }

        Button {
            name: "SpinButton"
            x: 1160
            y: 470
            width: 520
            height: 130
            term: "SPIN"
            size: 56
            primary: true
            firstFocus: true

            Picture { name: "SpinClickImage"; x: 430; y: 20; width: 90; sprite: "common/star" }
        }
        Button { name: "BackButton"; x: 1240; y: 680; width: 360; term: "Back"; icon: "arrow_back" }
    }

    Layer {
        name: "WatchVideoSpinUI"
        components: ["WatchVideoSpinUI"]

        Panel {
            x: 1040
            y: 250
            width: 760
            height: 620

            Label { term: "Next_Spin"; x: 40; y: 40; width: 680; size: Theme.textLarge; header: true }
            Node {
                name: "Bg"
                x: 40
                y: 110
                width: 680
                height: 90
                Label { name: "TxtValues"; anchors.fill: parent; size: 54; header: true; color: Theme.gold }
            }
            Node {
                name: "ReawardPopup"
                x: 100
                y: 240
                width: 560
                height: Theme.controlHeight

                Button {
                    name: "BtnSpinAgain"
                    width: 560
                    term: "Spin_Again_"
                    icon: "play_circle"
                    primary: true
                    Counter { name: "ImgIndicator" }
                }
            }
            Node {
                name: "BuySpinPack"
                x: 100
                y: 360
                width: 560
                height: Theme.controlHeight
                Button {
                    name: "BtnBuy"
                    width: 560

                    Label { x: 24; width: 330; height: parent.height - Theme.depth; term: "Spin_Pack_Bonus" }
                    Label { name: "TxtPrice"; x: 360; width: 180; height: parent.height - Theme.depth; header: true; text: "Loading.." }
                }
            }
            Button { name: "BackButton"; x: 200; y: 480; width: 360; term: "Back"; icon: "arrow_back" }
        }
    }

    Layer {
        name: "SpinWheelCongratsUI"
        components: ["SpinWheelCongratsUI"]

        // The wheel panel is hidden meanwhile: its place shows the win's coins in a glow.
        Picture { x: 160; y: 160; width: 780; height: 780; sprite: "common/glow"; color: Theme.gold }
        Picture { x: 370; y: 370; width: 360; height: 360; sprite: "common/coin" }
        Picture { x: 300; y: 300; width: 90; sprite: "common/spark" }
        Picture { x: 700; y: 660; width: 70; sprite: "common/spark" }

        Panel {
            x: 1040
            y: 200
            width: 760
            height: 720

            Label { term: "Congratulations_"; x: 40; y: 36; width: 680; size: Theme.textTitle; header: true; color: Theme.gold }
            Node {
                name: "ReawardPopup"
                x: 0
                y: 130
                width: 760
                height: 340

                Node {
                    name: "AllBg"
                    width: 760
                    height: 180
                    Label { term: "You_Won_"; x: 40; y: 0; width: 680; size: Theme.textLarge }
                    Node {
                        name: "ImgSecondryBg"
                        x: 140
                        y: 60
                        width: 480
                        height: 110
                        Picture { x: 0; y: 15; width: 80; sprite: "common/coin" }
                        Label { name: "TxtDynamicValues"; x: 90; width: 390; height: 110; size: 64; header: true; color: Theme.gold }
                    }
                }
                Button {
                    name: "BtnSpinAgain"
                    x: 100
                    y: 200
                    width: 560
                    term: "Spin_Again_"
                    icon: "play_circle"
                    Counter { name: "ImgIndicator" }
                    // The fade that says no video spin is left.
                    Node { name: "BgFade"; anchors.fill: parent; Box { anchors.fill: parent; radius: Theme.radius; color: "#80000000" } }
                }
            }
            Node {
                name: "Bg"
                x: 40
                y: 480
                width: 680
                height: 60
                Label { width: 400; height: 60; term: "Next_Spin"; size: Theme.textBody; align: Text.AlignRight }
                Label { name: "TxtValues"; x: 420; width: 260; height: 60; size: Theme.textBody; header: true; color: Theme.gold; align: Text.AlignLeft }
            }
            Node {
                name: "BottomObjects"
                x: 0
                y: 560
                width: 760
                height: 140
                Button { name: "BackButton"; x: 30; y: 20; width: 320; term: "Claim"; primary: true }
                Node {
                    name: "BuySpinPack"
                    x: 370
                    y: 20
                    width: 360
                    height: Theme.controlHeight

                    Button {
                        name: "BtnBuy"
                        width: 360

                        Label { x: 16; width: 200; height: parent.height - Theme.depth; term: "Spin_Pack_Bonus" }
                        Label { name: "TxtPrice"; x: 220; width: 128; height: parent.height - Theme.depth; header: true; text: "Loading.." }
                    }
                }
            }
        }
    }
}
