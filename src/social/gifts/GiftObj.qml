// A gift on its way from one player's card to another's, which then plays. See SeatCard.h.
import QtQuick
import Kit

Picture {
    id: gift
    // Set by the card: the gift's number from 1, and whether it plays
    property int animId: 0
    property bool playing: false

    width: 96
    height: 96
    sprite: "common/star"
    opacity: gift.playing ? 0.85 : 1
}
