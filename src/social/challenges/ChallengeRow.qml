// A row of the challenges received: picture, name, table kind and stake, how long ago, Accept and Decline.
import QtQuick
import Kit

Node {
    components: ["PlayerChallengePrefabData"]
    width: 1480
    height: 150

    Slab { color: Theme.quiet; depth: 6 }
    Avatar { name: "ImgProfile"; x: 24; y: 17; width: 110; height: 110; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
    Label { name: "TxtUserName"; x: 170; y: 14; width: 560; height: 64; size: 44; header: true; align: Text.AlignLeft }
    Label { name: "TxtBet"; x: 170; y: 82; width: 330; height: 54; size: Theme.textBody; color: Theme.gold; align: Text.AlignLeft }
    Label { name: "TxtTime"; x: 510; y: 82; width: 260; height: 54; size: Theme.textBody; color: Theme.textSoft; align: Text.AlignLeft }
    Button { name: "BtnAccept"; x: 800; y: 26; width: 300; term: "ACCEPT"; primary: true }
    Button { name: "BtnCancel"; x: 1140; y: 26; width: 300; term: "DECLINE"; color: Theme.danger }
}
