// One rule of the information panel.
import QtQuick
import Kit

Node {
    width: 1480
    height: column.height

    Column {
        id: column
        spacing: 8
        Label { name: "Title"; width: 1480; header: true; color: Theme.gold; align: Text.AlignLeft }
        Label { name: "Value"; width: 1480; wrap: true; align: Text.AlignLeft }
        Picture { name: "Img"; width: 320; height: 180; active: false }
    }
}
