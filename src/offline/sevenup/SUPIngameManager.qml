// See SUPIngameManager.h.
import QtQuick
import Kit

Layer {
    components: ["SUPIngameManager"]

    component Bet: Toggle {
        id: bet
        property alias heading: heading.term
        property alias sums: sums.text

        width: 400
        height: 280
        radius: Theme.panelRadius
        scaleDivider: 20
        linkDown: "../../DiceRoll/BtnRollDice"

        Label { id: heading; x: 20; y: 22; width: 360; size: Theme.textLarge; header: true; color: Theme.inkOn(bet.color) }
        Label { id: sums; x: 20; y: 72; width: 360; size: 68; header: true; color: bet.isOn ? Theme.plain : Theme.gold }
        Amount { labelName: "Label"; x: 80; y: 182 }
    }
    component Die: Picture {
        id: die
        y: 12
        width: 160

        Picture { anchors.fill: parent; sprite: die.sprite.replace("dicevalueAnim", "dicevalueAnimWhiteDots") }
    }

    Layer {
        name: "GamePlay"

        Screen {
            name: "GameScreen"
            title: "Seven_Up"

            BackButton {}
            Panel {
                name: "ImgBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 190
                width: 1460
                height: 790

                Label { term: "Seven_Up_Question"; x: 60; y: 28; width: 1340; size: Theme.textLarge; color: Theme.textSoft }
                ToggleGroup {
                    name: "ToggleGroup"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120

                    Row {
                        spacing: 56

                        Bet { name: "TglUnder"; heading: "Under_Seven"; sums: "2 – 6" }
                        Bet { name: "TglExactly"; heading: "Exactly_Seven"; sums: "7" }
                        Bet { name: "TglOver"; heading: "Over_Seven"; sums: "8 – 12" }
                    }
                }
                Label { term: "Entry"; x: 74; y: 500; width: 560; size: Theme.textLarge; header: true }
                Stepper {
                    name: "Bet"
                    x: 74
                    y: 570
                    width: 560
                    height: 120

                    Layer {
                        name: "BetLobbyList"

                        Picture { x: 24; y: 24; width: 72; sprite: "common/coin" }
                        Label { name: "TxtBetAmount"; x: 100; width: 192; height: 120; size: Theme.textTitle; header: true }
                    }
                }
                Node {
                    name: "DiceRoll"
                    x: 760
                    y: 440
                    width: 626
                    height: 300

                    Well { width: 626; height: 184 }
                    Die { name: "FirstDice"; x: 136; color: Theme.seats[1]; sprite: "Dice/dicevalueAnim/10" }
                    Die { name: "SecondDice"; x: 330; color: Theme.seats[0]; sprite: "Dice/dicevalueAnim/11" }
                    Button { name: "BtnRollDice"; term: "Roll_The_Dice"; primary: true; x: 93; y: 214; width: 440 }
                }
            }
        }
        Popup {
            name: "ResultScreen"
            active: false
            components: ["ResultScreenSUP"]

            PopupFrame {
                name: "ImgBg"
                hasTitle: true
                titleName: "TxtHeader"
                height: 700

                Node {
                    name: "ImgWon"
                    x: 480
                    y: 210

                    Picture { x: -240; y: -240; width: 480; sprite: "common/glow"; color: Theme.gold; sharpness: 0.25; opacity: 0.5 }
                    Picture { x: -190; y: -60; width: 170; sprite: "common/coin" }
                    Picture { x: 20; y: -60; width: 170; sprite: "common/coin" }
                    Picture { x: -120; y: -120; width: 240; sprite: "common/coin" }
                    // Within the coins' glow, clear of the message under it
                    Sparks { looping: true; reach: 130; fall: 0; pause: 0.3 }
                }
                Picture { name: "ImgLost"; x: 350; y: 80; width: 260; sprite: "menu/sevenup" }
                Label { name: "TxtMessage"; x: 40; y: 360; width: 880; size: Theme.textTitle; header: true; color: Theme.gold }
                Label { name: "TxtDiceVal"; x: 40; y: 446; width: 880; size: Theme.textLarge }
                ButtonRow {
                    Button { name: "BtnMenu"; term: "Menu"; icon: "home" }
                    Button { name: "BtnReplay"; term: "Replay"; icon: "replay"; primary: true; firstFocus: true; width: 380 }
                }
            }
        }
        Amount { labelName: "TxtCoinValue"; x: 1520; y: 78; width: 290 }
    }
}
