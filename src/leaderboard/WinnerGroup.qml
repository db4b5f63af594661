// The winners of one past period.
import QtQuick
import Kit

Node {
    width: 1400
    height: column.height

    Column {
        id: column
        spacing: 10
        Label { name: "Date"; width: 1400; header: true; size: Theme.textLarge; color: Theme.gold; align: Text.AlignLeft }
        Node {
            name: "Rows"
            container: rows
            width: 1400
            height: rows.height
            Column { id: rows; spacing: 10 }
        }
    }
}
