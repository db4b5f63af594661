// A large popup for pages that are turned one by one: its frame, and "BtnOk" between the arrows "Buttons"
// (see PageArrows.h). The pages go at pageX, pageY.
import QtQuick
import Kit

Popup {
    property alias title: frame.title
    readonly property int pageX: 190
    readonly property int pageY: 194
    readonly property int pageWidth: 1540
    readonly property int pageHeight: 560

    PopupFrame { id: frame; width: 1620; height: 860 }
    Layer {
        name: "Buttons"
        widgets: ["PageArrows"]

        IconButton { name: "BtnLeft"; icon: "chevron_left"; x: 600; y: 828; linkDown: "../../BtnOk"; linkLeft: "../BtnRight"; linkRight: "../../BtnOk" }
        IconButton { name: "BtnRight"; icon: "chevron_right"; x: 1224; y: 828; linkDown: "../../BtnOk"; linkLeft: "../../BtnOk"; linkRight: "../BtnLeft" }
    }
    Button { name: "BtnOk"; term: "OK"; primary: true; x: 780; y: 830; width: 360 }
}
