// The table, in board units: the board, what moves on it, and the seats around it.
import QtQuick
import Kit
import "../pawn"
import "../turn"

Layer {
    id: table

    active: false
    scale: 0.87

    // Stretched so that the light's two places are the two columns of panels
    Layer {
        name: "Spotlight"
        active: false
        transform: [Translate { x: -263 }, Scale { origin.x: table.width / 2; xScale: 1.75 }]

        Picture {
            name: "Light"
            components: ["PawnShadowAnim2P"]
            width: 560
            height: 1500
            stretch: true
            sharpness: 0.15
            sprite: "common/glow"
            color: Theme.panelRim
            opacity: 0.55
        }
    }
    Layer { name: "Board"; components: ["Board"] }
    Layer {
        name: "HighlightBase"
        components: ["HighlightBase"]

        Repeater {
            model: 6

            Motion {
                id: glow
                // How far the waiting pawns stand from the middle of the base
                property real spread
                property bool isSquare

                name: index
                active: false
                motion: "blink"
                amount: 0.7
                period: 1
                width: spread * (isSquare ? 3.42 : 3.8)
                height: width

                Box {
                    anchors.fill: parent
                    radius: glow.isSquare ? 64 : width / 2
                    rim: Theme.focus
                    rimWidth: 12
                }
            }
        }
    }
    Layer { name: "Trail" }
    Layer { name: "PawnDepthHandler"; components: ["PawnDepthHandler"] }
    Layer {
        name: "PawnCountDisplay"

        Repeater {
            model: 12

            CountDisplay { name: index }
        }
    }
    Layer {
        name: "HomeEffect"
        components: ["PawnReachedHomeEffect"]

        Node {
            name: "burstParticleEffect"
            active: false
            components: ["BurstParticleHandler"]

            Sparks { name: "Confetti"; sprite: "match/disc"; count: 14; size: 30; reach: 330 }
            Sparks { count: 16; size: 80; reach: 250 }
        }
    }
    Layer { name: "TutorialInGameBoardRoot"; source: "menus/tutorial/TutorialInGameBoardRoot" }
    Layer {
        name: "Players"

        Repeater {
            model: 6

            Seat { name: index }
        }
        Layer { name: "TutorialInGameProfileRoot"; source: "menus/tutorial/TutorialInGameProfileRoot" }
    }
    Layer {
        name: "RootCountBtn"
        active: false

        Button {
            name: "BtnCount"
            components: ["CountDisplayBtn"]
            x: table.width / 2 + 660
            y: 0
            width: 312
            height: 83
            radius: height / 2
            size: 34
            color: Theme.quiet
            icon: "layers"
            term: "Match_Count_Stacks"
        }
    }
}
