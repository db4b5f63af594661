// What a hint leaves bright; a child of MaskArea, placed by `at` from its middle, with y up.
import QtQuick
import Kit

Node {
    id: cutOut
    property point at
    readonly property rect bounds: Qt.rect(x, y, width, height)

    active: false
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: at.x
    anchors.verticalCenterOffset: -at.y

    Binding { target: cutOut.parent; property: "hole"; value: cutOut.bounds; when: cutOut.visible; restoreMode: Binding.RestoreNone }
    // Covers the square corners of the hole
    Box { anchors.fill: parent; anchors.margins: -6; radius: 24; rim: Theme.gold; rimWidth: 9 }
}
