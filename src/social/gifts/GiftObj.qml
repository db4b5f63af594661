// A gift on its way from one player's card to another's.
import QtQuick
import Kit

Picture {
    width: 150
}
