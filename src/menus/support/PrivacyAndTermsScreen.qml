// See PrivacyAndTermsScreen.h.
import QtQuick
import Kit

Book {
    id: book
    title: "Privacy_Terms"
    components: ["PrivacyAndTermsScreen"]

    List {
        name: "ScrollView"
        x: book.pageX
        y: book.pageY
        width: book.pageWidth
        height: book.pageHeight
        padding: 0

        Item {
            width: book.pageWidth
            height: book.pageHeight

            Well {
                x: 20
                y: 10
                width: 400
                height: 540

                Item {
                    x: 70
                    y: 100
                    width: 260
                    height: 268

                    Slab { color: Theme.gold; radius: 130 }
                    Icon { name: "Icon"; x: 50; y: 50; size: 160; color: Theme.ink }
                }
                Label { name: "TxtPage"; y: 420; width: parent.width; size: Theme.textLarge; header: true; color: Theme.textSoft }
            }
            // Its text begins with an empty line, which lies above the page
            Label { name: "TxtHeader"; x: 470; y: -20; width: 1040; height: 130; size: 46; header: true; color: Theme.gold }
            Label { name: "TxtBody"; x: 470; y: 140; width: 1040; height: 400; size: Theme.textLarge; wrap: true }
        }
    }
    Bar { name: "Progress"; x: 760; y: 776; width: 400; height: 14 }
}
