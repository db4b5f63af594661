// Small, quick bursts side by side.
import QtQuick
import Kit

Node {
    Sparks { looping: true; pause: 0.7; count: 14; reach: 110; x: -60; color: Qt.lighter(Theme.danger, 1.2) }
    Sparks { looping: true; pause: 0.7; count: 14; reach: 110; x: 60; y: 60; color: Qt.lighter(Theme.good, 1.4) }
}
