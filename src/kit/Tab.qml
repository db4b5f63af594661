// A toggle that picks a page. Put a Row of them into a ToggleGroup.
import QtQuick
import Kit

Toggle {
    width: 260
    height: 76
    radius: height / 2
    size: Theme.textBody
    showCheck: false
    color: isOn ? Theme.gold : Theme.quiet
}
