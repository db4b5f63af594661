// A seat: its rules, its panels, and its pawns while they are off the board. See User.h.
import QtQuick
import Kit
import "../pawn"

Layer {
    active: false
    components: ["UserAction", "DiceHandler", "KillCheck", "Teleport", "AIPlay", "AutoMoveHandler",
                 "ProfileServerPlayer", "User"]

    Layer { name: "TIn"; active: false }
    Layer { name: "TOut"; active: false; opacity: 0.55 }
    Node { name: "Profile"; active: false; source: "ludo/turn/SeatPanel" }
    Node { name: "Profile5P"; active: false; source: "ludo/turn/SeatPanel" }
    Node { name: "ProfileServerPlayer"; active: false; source: "online/ludo/ProfileServerPlayer" }
    IconButton { name: "BtnUndo"; active: false; icon: "undo" }

    Layer {
        name: "Pawns"

        // No Repeater: the pawns move to the board for a match
        Node { name: "0"; active: false; source: "ludo/pawn/Pawn" }
        Node { name: "1"; active: false; source: "ludo/pawn/Pawn" }
        Node { name: "2"; active: false; source: "ludo/pawn/Pawn" }
        Node { name: "3"; active: false; source: "ludo/pawn/Pawn" }
    }
}
