// A row of the requests received: picture, name, online badge, Accept and Decline.
import QtQuick
import Kit

Node {
    components: ["PendingBuddyRequestPrefabData"]
    width: 1480
    height: 150

    Slab { color: Theme.quiet; depth: 6 }
    Avatar { name: "ImgProfile"; x: 24; y: 17; width: 110; height: 110; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
    Box { name: "ImgOnline"; x: 110; y: 100; width: 30; height: 30; radius: 15; color: Theme.good }
    Label { name: "TxtUserName"; x: 170; y: 20; width: 600; height: 104; size: 44; header: true; align: Text.AlignLeft }
    Button { name: "BtnAccept"; x: 800; y: 26; width: 300; term: "ACCEPT"; primary: true }
    Button { name: "BtnCancel"; x: 1140; y: 26; width: 300; term: "DECLINE"; color: Theme.danger }
}
