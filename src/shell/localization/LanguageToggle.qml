// One choice of LanguageSelectionSettings.
import QtQuick
import Kit

Toggle {
    id: choice
    width: 480

    Label {
        name: "Label"
        anchors.fill: parent
        anchors.bottomMargin: Theme.depth
        size: Theme.textLarge
        color: Theme.inkOn(choice.color)
    }
}
