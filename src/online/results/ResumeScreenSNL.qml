// See ResumingPopup.h.
import QtQuick
import Kit

Popup {
    components: ["SNL::ResumeScreenSNL"]

    ResumingFrame {}
}
