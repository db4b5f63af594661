// One gift of the gift screen; code sets the picture "ImgGift".
import QtQuick
import Kit

Button {
    width: 200
    height: 200
    color: Theme.cream

    Picture { name: "ImgGift"; anchors.centerIn: parent; width: 150 }
}
