// See TokenController.h. The centre of the node is the point that the token stands on.
import QtQuick
import Kit

Node {
    id: token
    property int tokenId: 0

    components: ["TokenController"]
    width: 105
    height: 105

    Motion {
        name: "Ring"
        active: false
        motion: "pulse"
        period: 0.8
        amount: 0.08
        anchors.centerIn: pawn
        width: 108
        height: 108

        Box { anchors.fill: parent; radius: width / 2; rim: Theme.seats[token.tokenId]; rimWidth: 6 }
    }
    // Off centre, to leave the number of its box in view
    Token { id: pawn; tokenColor: token.tokenId; x: 25; y: -24; width: 80 }
}
