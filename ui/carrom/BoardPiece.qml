import QtQuick

// A coin or a striker lying on a board picture, placed by its share of the board's side (u across, v down), at the
// size the board's art gives it.
Art {
    property real u: 0.5
    property real v: 0.5
    property bool striker: false

    readonly property real side: (parent ? parent.width : 0) * (striker ? 0.0666 : 0.0508)

    x: (parent ? parent.width : 0) * u - side / 2
    y: (parent ? parent.height : 0) * v - side / 2
    width: side
    height: side
}
