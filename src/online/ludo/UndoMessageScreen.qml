// The undo popup of online tables. See UndoHandeler.h.
import QtQuick
import Kit

Popup {
    components: ["UndoHandeler"]

    PopupFrame {
        name: "Parent"
        width: 1100
        height: 620

        Node {
            name: "Content"
            anchors.fill: parent

            Label {
                name: "TxtHeader"
                x: 60
                y: 60
                width: parent.width - 120
                height: 70
                size: 44
                header: true
                term: "Undo_Dice_Roll"
            }
            Picture { x: 70; y: 160; width: 150; height: 150; sprite: "common/gem" }
            Label {
                name: "TxtBoddy"
                x: 250
                y: 150
                width: parent.width - 310
                height: 170
                size: 32
                wrap: true
                term: "Get_a_chance_to_undo_your_dice"
            }
            Row {
                x: 70
                y: 340
                spacing: 60

                Node {
                    name: "UndoOnParent"
                    width: 460
                    height: Theme.controlHeight

                    Label {
                        width: 260
                        height: parent.height
                        size: 32
                        header: true
                        align: Text.AlignLeft
                        term: "Undo_On"
                    }
                    Toggle {
                        name: "Toggle"
                        x: 270
                        width: 180
                        isOn: true
                        icon: isOn ? "check" : "close"
                        firstFocus: true
                    }
                }
                Node {
                    name: "UndoLeftParent"
                    width: 460
                    height: Theme.controlHeight

                    Label {
                        width: 300
                        height: parent.height
                        size: 32
                        header: true
                        align: Text.AlignLeft
                        term: "Undo_Left"
                    }
                    Label { name: "TxtValue"; x: 310; width: 120; height: parent.height; size: 44; header: true }
                }
            }
        }
        ButtonRow {
            Button { name: "BtnBuyNow"; term: "Buy_Now"; primary: true; icon: "diamond" }
        }
        CloseButton {}
    }
}
