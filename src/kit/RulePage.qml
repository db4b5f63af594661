// A page of a rule book: a drawing of 760 x 540, and beside it a title, the rule and what comes of it.
import QtQuick
import Kit

Node {
    id: page
    default property alias drawing: stage.data
    property alias title: heading.term
    property alias rule: body.term
    property alias outcome: note.term
    // A drawing without named parts can come as `later` instead, to be made when the page first comes
    // into view, so that a book opens as fast as its first page
    property Component later
    // In a Pager, the pages out of its view are not drawn
    readonly property int place: parent ? Array.prototype.indexOf.call(parent.children, page) : -1
    readonly property bool inView: parent && parent.shownPage !== undefined
                                   ? Math.abs(place - parent.shownPage) < 1 : true
    property bool seen: false

    onInViewChanged: if (inView) seen = true
    Component.onCompleted: if (inView) seen = true

    width: 1540
    height: 560

    data: [
        Item {
            anchors.fill: parent
            visible: page.inView

            Well {
                id: stage
                x: 20
                y: 10
                width: 760
                height: 540

                Repeater { model: page.later && (page.inView || page.seen) ? 1 : 0; delegate: page.later }
            }
            Label { id: heading; x: 820; y: 30; width: 680; height: 130; wrap: true; size: 48; header: true; color: Theme.gold }
            Label { id: body; x: 820; y: 170; width: 680; height: 270; wrap: true; size: 36 }
            Label { id: note; x: 820; y: 456; width: 680; size: 34; header: true; color: Theme.gem }
        }
    ]
}
