// The Snakes-and-Ladders leaderboard.
import QtQuick
import Kit

LeaderboardCanvas {
    snl: true
}
