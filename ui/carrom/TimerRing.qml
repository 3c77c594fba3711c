import QtQuick
import "../controls"

// A turn timer drawn round a player's picture: the part still to run, from twelve o'clock clockwise, in the
// colour the game gives. `playing` is the last stretch of the turn: the ring beats.
Item {
    id: ring

    property real fill: 0
    property color tint: "white"
    property bool playing: false
    property color track: "transparent"
    property real thickness: 0.14

    GameImage {
        id: picture
        anchors.fill: parent
        fillMethod: "radial"
        fill: ring.fill
        tint: ring.tint
        ringWidth: ring.thickness
        ringTrack: ring.track

        SequentialAnimation on scale {
            running: ring.playing && ring.fill > 0
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.06; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 280; easing.type: Easing.InQuad }
        }
    }
}
