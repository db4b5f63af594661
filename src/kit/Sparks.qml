// A burst of particles from this point; code plays it as ParticleSystem. A `looping` one repeats by
// itself, resting up to `pause` seconds between bursts.
import QtQuick
import Kit

Node {
    id: sparks
    property int count: 16
    property string sprite: "common/spark"
    property color color: Theme.gold
    property real size: 40
    property real lifetime: 0.9
    property real reach: 140
    property real fall: 40
    property bool looping: false
    property real pause: 0

    name: "Sparks"
    widgets: ["ParticleSystem"]

    Repeater {
        model: sparks.count

        SpriteItem {
            name: index
            active: false
            width: index % 2 ? sparks.size : sparks.size * 0.65
            height: width
            sprite: sparks.sprite
            color: sparks.color
        }
    }
}
