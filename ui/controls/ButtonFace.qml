import QtQuick

// The face every push button of the game wears: a shadow, a darker ledge, and on it a glossy lacquered face that
// sinks into the ledge while the button is pressed. GameButton wears it as a rounded bar, IconButton as a coin
// (round). What the button shows (caption, picture, glyph) goes inside, over the face, and sinks with it.
Item {
    id: root

    property bool pressed: false
    // The four colours of Theme.faces: the face's top, middle and bottom, and the ledge.
    property var colours: []
    // The ledge under the face: the button's thickness.
    property real depth: 5
    property bool round: false
    // The shadow's softness and drop, at rest; pressed, the face sits lower and its shadow tightens.
    property real shadowBlur: 9
    property real shadowOffset: 5
    property real pressedShadowBlur: 4

    default property alias content: face.data

    Shadow {
        anchors.fill: parent
        radius: root.round ? width / 2 : Theme.radius
        blur: root.pressed ? root.pressedShadowBlur : root.shadowBlur
        offsetY: root.pressed ? 2 : root.shadowOffset
        strength: root.enabled ? 0.5 : 0.25
    }

    Rectangle {
        anchors.fill: parent
        radius: root.round ? width / 2 : Theme.radius
        color: root.colours[3]
        border.color: Qt.darker(root.colours[3], 1.5)
        border.width: 1
    }

    Item {
        id: face
        width: parent.width
        height: parent.height - root.depth
        y: root.pressed ? root.depth - 1 : 0

        Behavior on y {
            NumberAnimation { duration: 60 }
        }

        // The rim: a bright top edge that fades down the sides.
        Rectangle {
            anchors.fill: parent
            radius: root.round ? height / 2 : Theme.radius
            border.color: Qt.darker(root.colours[3], 1.2)
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.colours[0], 1.15) }
                GradientStop { position: 0.5; color: root.colours[1] }
                GradientStop { position: 1; color: root.colours[2] }
            }
        }

        Rectangle {
            id: body
            anchors.fill: parent
            anchors.margins: 2
            radius: root.round ? height / 2 : Theme.radius - 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: root.pressed ? Theme.pressed(root.colours[0]) : root.colours[0]
                }
                GradientStop {
                    position: 0.55
                    color: root.pressed ? Theme.pressed(root.colours[1]) : root.colours[1]
                }
                GradientStop {
                    position: 1
                    color: root.pressed ? Theme.pressed(root.colours[2]) : root.colours[2]
                }
            }
        }

        // Gloss over the upper half, as light falls on a lacquered face.
        Rectangle {
            width: root.round ? body.width * 0.7 : body.width - 6
            height: body.height * (root.round ? 0.42 : 0.46)
            x: (face.width - width) / 2
            y: body.y + 2
            radius: root.round ? height / 2 : Theme.radius - 4
            opacity: root.pressed ? 0.5 : 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, root.enabled ? (root.round ? 0.4 : 0.38) : 0.14) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
}
