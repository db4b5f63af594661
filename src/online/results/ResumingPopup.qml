// See ResumingPopup.h.
import QtQuick
import Kit

Popup {
    components: ["BV::ResumingPopup"]

    ResumingFrame {}
}
