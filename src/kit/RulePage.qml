// A page of a rule book: a drawing of 760 x 540, and beside it a title, the rule and what comes of it.
import QtQuick
import Kit

Node {
    id: page
    default property alias drawing: stage.data
    property alias title: heading.term
    property alias rule: body.term
    property alias outcome: note.term
    // In a Pager, the pages out of its view are not drawn, so that a book opens as fast as its first page
    readonly property bool inView: parent && parent.viewLeft !== undefined
                                   ? x < parent.viewRight && x + width > parent.viewLeft : true

    width: 1540
    height: 560

    data: [
        Item {
            anchors.fill: parent
            visible: page.inView

            Well { id: stage; x: 20; y: 10; width: 760; height: 540 }
            Label { id: heading; x: 820; y: 30; width: 680; height: 130; wrap: true; size: 48; header: true; color: Theme.gold }
            Label { id: body; x: 820; y: 170; width: 680; height: 270; wrap: true; size: 36 }
            Label { id: note; x: 820; y: 456; width: 680; size: 34; header: true; color: Theme.gem }
        }
    ]
}
