// See SupportForm.h.
import QtQuick
import Kit

SupportForm {
    components: ["ContactUsPanel"]

    Backdrop { z: -1 }
}
