// A row of the buddy list: picture, name, online badge, Invite, and the strip that removes the buddy.
import QtQuick
import Kit

Node {
    id: row
    components: ["BuddiesPrefabsList"]
    width: 1480
    height: 150

    Slab { color: Theme.quiet; depth: 6 }
    Avatar { name: "ImgProfile"; x: 24; y: 17; width: 110; height: 110; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
    Box { name: "BuddyStatusImage"; x: 110; y: 100; width: 30; height: 30; radius: 15; color: Theme.good }
    Label { name: "TxtUserName"; x: 170; y: 20; width: 640; height: 104; size: 44; header: true; align: Text.AlignLeft }
    Label { name: "RequestPendingText"; active: false; x: 830; y: 20; width: 330; height: 104; size: Theme.textBody; color: Theme.textSoft }
    Button {
        id: invite
        name: "BtnInvite"
        x: 860
        y: 26
        width: 300
        primary: true

        Label { name: "BtnInviteText"; term: "Invite"; anchors.fill: parent; anchors.bottomMargin: Theme.depth; header: true; color: Theme.inkOn(invite.color) }
    }
    Button { name: "BtnClose"; x: 1240; y: 26; width: 200; icon: "delete" }
    Node {
        name: "RemoveBuddyUI"
        active: false
        x: 820
        width: 660
        height: row.height

        Box { anchors.fill: parent; radius: 24; color: Theme.panel }
        Button { name: "BtnRemoveBuddy"; x: 30; y: 26; width: 400; term: "Remove_Buddy"; color: Theme.danger }
        Button { name: "BtnClose"; x: 460; y: 26; width: 170; icon: "close" }
    }
}
