// The root of a full screen: it keeps the focus to itself and shows the term `title` at the top.
import QtQuick
import Kit

Layer {
    property alias title: heading.term

    focusLayer: Theme.screenLayer

    Label {
        id: heading
        // A toast keeps clear of it
        property bool headline: true

        name: term !== "" ? "TxtTitle" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.marginY + 8
        width: 1300
        size: Theme.textTitle
        header: true
        raised: true
        color: Theme.gold
    }
}
