// Left on a cell that a pawn steps to.
import QtQuick
import Kit

Picture {
    components: ["PawnTrailParticle"]
    sprite: "match/trail"
}
