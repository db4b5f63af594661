// Every colour, size and font of the game. Sizes are for the stage of 1920 x 1080.
pragma Singleton
import QtQuick

QtObject {
    // The room and what stands in it
    readonly property color night: "#120D33"
    readonly property color shade: "#B80B0824"
    // Around what a hint explains: play stays visible through it
    readonly property color hintShade: "#8C0B0824"
    readonly property color shadow: "#59060418"
    readonly property color panel: "#2B2270"
    readonly property color panelRim: "#6558CF"
    readonly property color well: "#1A1450"
    readonly property color cream: "#FFF4DC"

    // Faces of controls
    readonly property color gold: "#FFC53D"
    readonly property color plain: "#5546C8"
    readonly property color quiet: "#3B3096"
    readonly property color good: "#1FB85A"
    readonly property color danger: "#E8434C"
    readonly property color gem: "#4FDDF5"
    readonly property color focus: "#FFFFFF"
    readonly property color focusGlow: "#7A4FE9FF"

    // The cards of the four ways to play: computer, local, online, with friends
    readonly property var modes: ["#2F7BFF", "#12A5A0", "#E8751A", "#D8418F"]

    // Texts
    readonly property color text: "#FFFFFF"
    readonly property color textSoft: "#C9C2F5"
    readonly property color ink: "#2A1F4D"
    readonly property color inkSoft: "#7A6F99"

    // By TokenColor: blue, red, green, yellow, orange, violet
    readonly property var seats: ["#27AEFF", "#EC1C23", "#01A049", "#FFDE16", "#F7931E", "#B529FC"]

    readonly property int textSmall: 24
    readonly property int textBody: 30
    readonly property int textLarge: 38
    readonly property int textTitle: 56
    readonly property int textHero: 84

    // Nothing but backdrops lies outside these margins
    readonly property int marginX: 96
    readonly property int marginY: 54
    readonly property int gap: 28
    readonly property int radius: 26
    readonly property int panelRadius: 40
    readonly property int depth: 8
    readonly property int controlHeight: 92
    readonly property int ringWidth: 6
    // How far the focus ring and its glow reach out of the control
    readonly property int ringReach: 2 * ringWidth + 5
    // How far the pulsing mark of a calm control reaches out on its left, clear of the ring: a list of
    // such rows keeps this much padding
    readonly property int markReach: ringReach + 40
    readonly property real disabledOpacity: 0.45

    // Focus layers; see engine/ui/Selection.h
    readonly property int screenLayer: 1
    readonly property int overlayLayer: 2
    readonly property int keyboardLayer: 3

    readonly property string iconFont: "Material Icons"
    readonly property var fonts: ({
        header: { family: "Quicksand", weight: Font.Bold },
        normal: { family: "Quicksand Medium", weight: Font.Medium },
        // With serifs, so that I, l and 1 differ
        code: { family: "Noto Serif", weight: Font.Bold },
        headerHindi: { family: "Noto Sans Devanagari", weight: Font.Bold },
        normalHindi: { family: "Noto Sans Devanagari", weight: Font.Normal },
        headerArabic: { family: "Noto Sans Arabic", weight: Font.Bold },
        normalArabic: { family: "Noto Sans Arabic", weight: Font.Normal }
    })

    function isBright(face) {
        const color = Qt.darker(face, 1)
        return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.62
    }
    // The text colour that reads on a face of this colour
    function inkOn(face) { return isBright(face) ? ink : text }
    // The side under such a face. Merely darkened, a bright one would look muddy
    function edgeOf(face) { return isBright(face) ? Qt.tint(Qt.darker(face, 1.15), "#50C85A00") : Qt.darker(face, 1.55) }
}
