// One coin or gem of a flight; see CurrencyAnimation.h.
import QtQuick
import Kit

Picture {
    width: 48
    sprite: "common/coin"
}
