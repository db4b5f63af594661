// What every Ludo board is made of; the files of BoardPrefabs give the measures. A place is
// [x, y, rotation] from the middle. Board tints the named pictures of a seat, and not the unnamed ones.
// The pieces' pictures are turned once as they are made, not the pieces, which the software renderer
// would turn anew in every frame that repaints them: the blinking light on a base repaints its turned
// arm in every frame while that seat is on turn.
import QtQuick
import Kit

Node {
    id: board
    property alias ground: groundPicture.sprite
    property real pitch
    property var hub: [0, 0, 0]
    property real hubDepth
    property size baseSize
    property real yardSize
    // From the middle of a base, along its axis
    property real yardOffset
    property var spots: []
    property var seats: []
    readonly property bool isSquare: seats.length === 4
    readonly property real nameWidth: isSquare ? 300 : baseSize.width - 130

    anchors.centerIn: parent
    height: width

    component Piece: Picture {
        property var at: [0, 0, 0]

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        anchors.horizontalCenterOffset: at[0]
        anchors.verticalCenterOffset: at[1]
        turn: at[2]
        stretch: true
    }
    component NamePlate: Label {
        id: plate
        property var at: [0, 0, 0]

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        anchors.horizontalCenterOffset: at[0]
        anchors.verticalCenterOffset: at[1]
        rotation: at[2]
        size: 32
        header: true

        Box {
            z: -1
            visible: plate.text !== ""
            anchors.centerIn: parent
            width: plate.textWidth + 36
            height: 42
            radius: height / 2
            color: Theme.shade
        }
    }

    Layer {
        name: "Bg"

        Piece { name: "Lamp"; width: 1500; sharpness: 0.2 }
    }
    Piece { id: groundPicture; width: board.width }

    Repeater {
        model: board.seats.length

        Layer {
            id: path
            readonly property var seat: board.seats[index]

            name: "Path" + index

            Piece { name: "safe"; at: path.seat.entry; width: board.pitch; sprite: "Boards/Sprites/0/1" }
            Repeater {
                model: path.seat.run

                Piece { name: "home" + index; at: modelData; width: board.pitch; sprite: "Boards/Sprites/0/1" }
            }
        }
    }
    Layer {
        name: "Color"

        Repeater {
            model: board.seats

            Layer {
                name: index

                Piece {
                    id: base
                    name: "Spawn"
                    at: modelData.base
                    width: board.baseSize.width
                    height: board.baseSize.height

                    // Along the base's axis, upright
                    Item {
                        readonly property real angle: base.turn * Math.PI / 180

                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: -board.yardOffset * Math.sin(angle)
                        anchors.verticalCenterOffset: board.yardOffset * Math.cos(angle)
                        width: board.yardSize
                        height: width

                        Box {
                            anchors.fill: parent
                            radius: board.isSquare ? 56 : width / 2
                            color: Theme.shadow
                        }
                        Box {
                            anchors.fill: parent
                            anchors.margins: 2
                            anchors.topMargin: 7
                            radius: board.isSquare ? 54 : height / 2
                            color: Theme.cream
                        }
                        Repeater {
                            model: board.spots

                            Piece {
                                name: index
                                at: modelData
                                width: board.yardSize * 0.34
                                sprite: "Boards/spot"
                                opacity: 0.4
                            }
                        }
                    }
                }
                Piece { name: "leave"; at: modelData.yard; width: board.yardSize / 2; sprite: "Boards/leave" }
                Piece { name: "Bottom"; at: modelData.slope; width: 3 * board.pitch; height: board.hubDepth }
                // Finished pawns would be lost on their own colour
                Piece { at: modelData.home; width: board.pitch * (board.isSquare ? 0.84 : 1.05); sprite: "Boards/spot"; color: Theme.cream }
                Piece { name: "Arrow"; at: modelData.turnIn; width: board.pitch }
            }
        }
    }
    Layer {
        name: "Arrow"

        Repeater {
            model: board.seats

            Layer {
                name: index

                Piece { name: "Onwards"; at: modelData.onwards; width: board.pitch * 0.7; sprite: "Boards/Sprites/0/6" }
            }
        }
    }
    Layer {
        name: "Home"

        Piece { name: "Medal"; at: board.hub; width: board.hubDepth * 0.62 }
    }
    Layer {
        name: "Star"

        Repeater {
            model: board.seats

            Layer {
                Piece { name: "Entry" + index; at: [modelData.entry[0], modelData.entry[1] - 2, 0]; width: board.pitch * 0.85 }
                Piece { name: "Rest" + index; at: [modelData.star[0], modelData.star[1] - 2, 0]; width: board.pitch * 0.9; color: Theme.gold }
            }
        }
    }

    Layer {
        name: "Names"

        Repeater {
            model: board.seats

            NamePlate { name: index; at: modelData.name; width: board.nameWidth }
        }
    }
    Layer {
        name: "NamesComp"

        Repeater {
            model: ["You", "Computer_2", "Computer_3", "Computer_4"]

            NamePlate { term: modelData; at: board.seats[index].name; width: board.nameWidth }
        }
    }
    Layer {
        name: "NamesComp2P"

        Repeater {
            model: ["You", "Computer"]

            NamePlate { term: modelData; at: board.seats[2 * index].name; width: board.nameWidth }
        }
    }

    Layer {
        name: "Crown"

        Repeater {
            model: board.seats

            Layer {
                id: crowns
                readonly property var yard: modelData.yard

                name: index

                Repeater {
                    model: 5

                    Crown {
                        name: index
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: crowns.yard[0]
                        anchors.verticalCenterOffset: crowns.yard[1] - 4
                        width: board.yardSize * 0.85
                        place: index + 1
                    }
                }
            }
        }
    }
}
