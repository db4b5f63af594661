// A round burst in two colours.
import QtQuick
import Kit

Node {
    Sparks { looping: true; pause: 0.9; count: 22; reach: 190; size: 52; lifetime: 1.2; color: Theme.gem }
    Sparks { looping: true; pause: 1.4; count: 14; reach: 120; size: 44; y: 70; color: Qt.lighter(Theme.seats[5], 1.3) }
}
