// The statistics with the ladders and snakes in place of the captures.
import QtQuick

PlayerStatistics {
    snl: true
}
