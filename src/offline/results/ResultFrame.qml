// The body of a result screen, to be put into a Popup: the headline on a ribbon, and the buttons along the
// bottom. Between them y runs from `contentTop` to `contentBottom`. See ResultPanel.h.
import QtQuick
import Kit
import "../../shell/widgets"

Panel {
    id: frame
    // Terms
    property string headline: "Congratulations_"
    property string subtitle: "Thanks_for_playing"
    property color ribbon: Theme.gold
    // The share button and the sound switch
    property bool hasExtras: true
    // False for a screen whose code places the focus
    property bool focusesReplay: true
    // Without Replay, Menu is the main action
    property bool hasReplay: true
    // Further children of "Stats", placed as within the frame
    property alias stats: extraStats.data
    readonly property int contentTop: 140
    readonly property int contentBottom: height - 184

    name: "Image"
    anchors.centerIn: parent
    anchors.verticalCenterOffset: 26
    width: 1280
    height: 830

    component Headline: Label {
        x: 110
        width: 680
        height: 110
        size: 64
        header: true
    }

    Node {
        // A toast keeps clear of the ribbon
        property bool headline: true

        name: "Top"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -62
        width: 900
        height: 124

        Slab { color: frame.ribbon; radius: 62; depth: 10 }
        Picture { x: 26; y: 20; width: 76; rotation: -14; sprite: "common/spark" }
        Picture { x: 798; y: 20; width: 76; rotation: 14; sprite: "common/spark" }
        Layer {
            name: "CongratulationsTextObject"

            Headline { name: "congo_Text_2"; y: 5; term: frame.headline; color: Theme.isBright(frame.ribbon) ? Theme.cream : Theme.night }
            Headline { name: "congo_Text"; y: 2; term: frame.headline; color: Theme.inkOn(frame.ribbon) }
        }
        Label { name: "TxtBestGame"; y: 142; width: parent.width; term: frame.subtitle; header: true; color: Theme.textSoft }
    }
    Layer {
        name: "Stats"

        Layer { id: extraStats }
        ButtonRow {
            spacing: 52

            IconButton { name: "BtnShare"; active: frame.hasExtras; width: Theme.controlHeight; icon: "share" }
            Button { name: "BtnMenu"; term: "Menu"; icon: "home"; primary: !frame.hasReplay; firstFocus: !frame.hasReplay }
            Button { name: "BtnReplay"; active: frame.hasReplay; term: "Replay"; icon: "replay"; primary: true; firstFocus: frame.focusesReplay }
            SoundSwitch { active: frame.hasExtras }
        }
    }
}
