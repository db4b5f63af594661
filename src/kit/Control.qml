// The base of everything that takes the focus. It carries the "Highlight" and the feedback component, and
// draws nothing else: use it directly for a button with a look of its own, such as a pawn.
import QtQuick
import Kit

Node {
    id: control
    property bool interactable: true
    // Takes the focus whenever it appears. One per screen, unless code places the focus
    property bool firstFocus: false
    // Only the highlight pulses, not the control: for wide rows and for things that code scales
    property bool calm: false
    // False: only code or a link gives it the focus
    property bool navigable: true
    // Paths from this node, such as "../BtnNo"
    property string linkUp
    property string linkDown
    property string linkLeft
    property string linkRight
    property real radius: Theme.radius
    property bool showRing: true
    property string widget: "Button"
    property string feedback: calm ? "ButtonHighlightEventHandler" : "ButtonEventHandler"
    // The highlight keeps the theme's colours
    property bool isRed: true
    // Set by the engine
    property bool selected: false
    // Set by the engine while the focus's pulse scales all of it
    property bool pulsing: false
    // Whether it has had the focus since it was made
    property bool wasSelected: false

    onSelectedChanged: if (selected) wasSelected = true

    widgets: feedback !== "" ? [widget, feedback] : [widget]

    // Everything that it draws lies in `drawing`, also what code adds, so that while the whole of it pulses
    // it is drawn from one picture of itself
    default property alias content: drawing.data
    container: drawing

    data: Drawing {
        id: drawing
        anchors.fill: parent
        kept: control.pulsing

        // The marks of the focus are made when it first comes, since most controls never have it
        Loader {
            z: 1
            anchors.fill: parent
            active: control.calm && control.wasSelected
            sourceComponent: Item {
                FocusRing {
                    visible: control.selected && control.showRing
                    cornerRadius: control.radius
                }
            }
        }
        Node {
            name: "Highlight"
            active: control.firstFocus
            z: 1
            anchors.verticalCenter: parent.verticalCenter
            // A tenth of a wide row would be a lurch, so a calm control pulses a mark beside it instead:
            // an arrow whose tip, three quarters across its glyph, stops clear of the ring as it grows
            x: control.calm ? -Theme.ringReach - 56 : 0
            width: control.calm ? 64 : control.width
            height: control.calm ? 64 : control.height

            Loader {
                anchors.fill: parent
                active: control.wasSelected
                sourceComponent: Item {
                    FocusRing {
                        visible: control.selected && control.showRing && !control.calm
                        cornerRadius: control.radius
                    }
                    Icon {
                        visible: control.selected && control.showRing && control.calm
                        anchors.centerIn: parent
                        size: 56
                        glyph: "play_arrow"
                        color: Theme.focus
                    }
                }
            }
        }
    }
}
