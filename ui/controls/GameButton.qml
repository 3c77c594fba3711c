import QtQuick

// The game's push button: a glossy face on a darker ledge that it sinks into when pressed. "primary" is the gold
// of the main action (one a screen), "secondary" the rosewood of the others, "danger" the red of what cannot be
// undone. A disabled button greys and ignores the finger.
Item {
    id: button

    property string text: ""
    property string variant: "primary"
    // An optional picture before the caption.
    property url iconSource: ""
    property int fontSize: Theme.body + 2
    // Empty means the Theme's family.
    property string fontFamily: ""
    readonly property bool pressed: touch.pressed && touch.containsMouse
    // The caption is cut short: the button is too narrow for it.
    readonly property alias truncated: caption.truncated

    signal clicked()

    // The ledge under the face: the button's thickness.
    readonly property real depth: 5
    readonly property var colours: Theme.faces(variant, enabled)
    readonly property color captionColour: !enabled ? Theme.disabledText
                                           : variant === "primary" ? Theme.textOnGold : Theme.text

    implicitWidth: Math.max(Theme.controlHeight * 3, row.implicitWidth + 2 * Theme.spacing * 4)
    implicitHeight: Theme.controlHeight

    Shadow {
        anchors.fill: parent
        radius: Theme.radius
        blur: button.pressed ? 4 : 9
        offsetY: button.pressed ? 2 : 5
        strength: button.enabled ? 0.5 : 0.25
    }

    Rectangle {
        id: ledge
        anchors.fill: parent
        radius: Theme.radius
        color: button.colours[3]
        border.color: Qt.darker(button.colours[3], 1.5)
        border.width: 1
    }

    Item {
        id: face
        x: 0
        width: parent.width
        height: parent.height - button.depth
        y: button.pressed ? button.depth - 1 : 0

        Behavior on y {
            NumberAnimation { duration: 60 }
        }

        // The rim: a bright top edge that fades down the sides.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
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
            radius: Theme.radius - 2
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

        // Gloss over the upper half, as light falls on a lacquered face.
        Rectangle {
            x: body.x + 3
            y: body.y + 2
            width: body.width - 6
            height: body.height * 0.46
            radius: Theme.radius - 4
            opacity: button.pressed ? 0.5 : 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, button.enabled ? 0.38 : 0.14) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }

        Row {
            id: row
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            spacing: Theme.spacing

            Image {
                id: icon
                visible: status !== Image.Null
                anchors.verticalCenter: parent.verticalCenter
                source: button.iconSource
                width: button.fontSize * 1.4
                height: width
                sourceSize.width: width * Theme.pixelScale
                sourceSize.height: height * Theme.pixelScale
                fillMode: Image.PreserveAspectFit
                smooth: true
            }

            Text {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - 2 * Theme.spacing * 2 - (icon.visible ? icon.width + row.spacing : 0))
                text: button.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                // A caption too long for the button shrinks a little before it is cut short.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(button.fontSize * 0.7)
                horizontalAlignment: Text.AlignHCenter
                color: button.captionColour
                font.family: button.fontFamily !== "" ? button.fontFamily : Theme.fontFamily
                font.pixelSize: button.fontSize
                font.bold: true
                style: Text.Raised
                styleColor: button.variant === "primary" && button.enabled ? Qt.rgba(1, 0.96, 0.75, 0.55)
                                                                            : Qt.rgba(0, 0, 0, 0.45)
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
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
}
