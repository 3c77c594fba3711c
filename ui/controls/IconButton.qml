import QtQuick

// A round button that shows a picture: the same sinking face as GameButton, as a coin. Without an icon it draws
// one of the Glyph shapes ("close" by default), so a cross or a back arrow needs no art.
Item {
    id: button

    property url icon: ""
    property string glyph: "close"
    property string variant: "secondary"
    // Share of the diameter the picture takes.
    property real iconScale: 0.52
    readonly property bool pressed: touch.pressed && touch.containsMouse

    signal clicked()

    readonly property real depth: 4
    readonly property var colours: Theme.faces(variant, enabled)
    readonly property real diameter: Math.min(width, height)

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    Item {
        id: coin
        width: button.diameter
        height: button.diameter
        anchors.centerIn: parent

        Shadow {
            anchors.fill: parent
            radius: width / 2
            blur: button.pressed ? 3 : 7
            offsetY: button.pressed ? 2 : 4
            strength: button.enabled ? 0.5 : 0.25
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.colours[3]
            border.color: Qt.darker(button.colours[3], 1.5)
            border.width: 1
        }

        Item {
            id: face
            width: parent.width
            height: parent.height - button.depth
            y: button.pressed ? button.depth - 1 : 0

            Behavior on y {
                NumberAnimation { duration: 60 }
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                border.color: Qt.darker(button.colours[3], 1.2)
                border.width: 1
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(button.colours[0], 1.15) }
                    GradientStop { position: 0.5; color: button.colours[1] }
                    GradientStop { position: 1; color: button.colours[2] }
                }
            }

            Rectangle {
                id: body
                anchors.fill: parent
                anchors.margins: 2
                radius: height / 2
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: button.pressed ? Theme.pressed(button.colours[0]) : button.colours[0]
                    }
                    GradientStop {
                        position: 0.55
                        color: button.pressed ? Theme.pressed(button.colours[1]) : button.colours[1]
                    }
                    GradientStop {
                        position: 1
                        color: button.pressed ? Theme.pressed(button.colours[2]) : button.colours[2]
                    }
                }
            }

            Rectangle {
                width: body.width * 0.7
                height: body.height * 0.42
                anchors.horizontalCenter: parent.horizontalCenter
                y: body.y + 2
                radius: height / 2
                opacity: button.pressed ? 0.5 : 1
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, button.enabled ? 0.4 : 0.14) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
            }

            Image {
                id: picture
                anchors.centerIn: parent
                width: parent.width * button.iconScale
                height: width
                source: button.icon
                sourceSize.width: width * Theme.pixelScale
                sourceSize.height: height * Theme.pixelScale
                fillMode: Image.PreserveAspectFit
                smooth: true
                opacity: button.enabled ? 1 : 0.5
            }

            Glyph {
                anchors.centerIn: parent
                visible: picture.status === Image.Null
                width: parent.width * button.iconScale * 0.9
                height: width
                name: button.glyph
                color: !button.enabled ? Theme.disabledText
                       : button.variant === "primary" ? Theme.textOnGold : Theme.text
            }
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        // Pressing a button ends the typing in a field, as on a phone, so the field reports its text first.
        onPressed: button.forceActiveFocus()
        onClicked: button.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: glyph
    Accessible.onPressAction: button.clicked()
}
