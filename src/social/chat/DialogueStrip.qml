// One preset message of the chat screen; code writes the message into "Text".
import QtQuick
import Kit

Button {
    width: 500
    height: 100
    color: Theme.cream
}
