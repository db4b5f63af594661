// Many new pictures at once, of every kind an item makes: sprites tinted, rounded, cut into sectors and
// stretched, and boxes with rims and blends.
import QtQuick
import Kit

Node {
    width: 1920
    height: 1080

    Grid {
        x: 60
        y: 60
        columns: 8
        spacing: 16

        Repeater {
            model: 24

            Picture {
                width: 200
                sprite: ["common/disc", "common/coin", "menu/online", "brand/logo", "Avatar/Avatars/03", "common/star"][index % 6]
                color: index % 3 ? Qt.hsla(index / 24, 0.8, 0.6, 1) : "white"
                radius: index % 4 == 1 ? 40 : 0
                stretch: index % 5 == 2
            }
        }
    }
    Repeater {
        model: 6

        Picture {
            x: 1200
            y: 700
            width: 320
            rotation: 60 * index
            sprite: "common/disc"
            radial: true
            fillAmount: 1 / 6
            color: Theme.seats[index]
        }
    }
    Picture { name: "Sector"; x: 700; y: 760; width: 260; sprite: "common/disc"; radial: true; fillAmount: 0.3; color: Theme.gold }
    Box { name: "Card"; x: 60; y: 760; width: 560; height: 240; radius: 40; color: Theme.panel; topColor: Theme.cream; rim: Theme.panelRim; rimWidth: 4 }
}
