// A golden burst that sinks slowly.
import QtQuick
import Kit

Node {
    Sparks { looping: true; pause: 0.8; count: 30; reach: 200; size: 48; lifetime: 1.7; fall: 170 }
}
