// The two teams, face to face.
import QtQuick
import Kit

Item {
    id: versus
    readonly property real each: width / 5

    height: each * 1.55

    Token { tokenColor: 2; x: 0; width: versus.each }
    Token { tokenColor: 0; x: versus.each * 0.7; y: versus.each * 0.2; width: versus.each }
    Token { tokenColor: 3; x: versus.each * 4; width: versus.each }
    Token { tokenColor: 1; x: versus.each * 3.3; y: versus.each * 0.2; width: versus.each }
    VersusBadge { anchors.centerIn: parent; width: versus.each * 1.15 }
}
