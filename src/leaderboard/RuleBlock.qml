// One rule of the information panel.
import QtQuick
import Kit

Column {
    width: 1480
    spacing: 8
    Label { name: "Title"; width: parent.width; header: true; color: Theme.gold; align: Text.AlignLeft }
    Label { name: "Value"; width: parent.width; wrap: true; align: Text.AlignLeft }
    Picture { name: "Img"; width: 320; height: 180; active: false }
}
