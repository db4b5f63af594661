// See SettingSupport.h.
import QtQuick
import Kit

Panel {
    components: ["SettingSupport"]
    anchors.centerIn: parent
    width: 760
    height: 520

    component Line: Node { width: 640; height: Theme.controlHeight }

    Column {
        x: 60
        y: 60
        spacing: 30

        Line { name: "Help&Support"; ListRow { name: "ButtonHelp"; icon: "mail"; term: "Support_Email"; firstFocus: true } }
        Line { name: "Term&Condtion"; ListRow { name: "ButtonTerm"; icon: "gavel"; term: "Terms_of_Use" } }
        Line { name: "PrivacyPolicy"; ListRow { name: "ButtonPrivacy"; icon: "verified_user"; term: "Privacy_Policy" } }
        Line { name: "Version"; Label { name: "TextVersion"; width: 640; color: Theme.textSoft } }
    }
}
