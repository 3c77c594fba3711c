import QtQuick
import "../controls"

// A round key with one emoji on it, for the quick-chat picker: the coin face of IconButton, sinking when pressed.
Item {
    id: key

    property string text: ""
    readonly property bool pressed: touch.pressed && touch.containsMouse

    signal clicked()

    implicitWidth: 60
    implicitHeight: 60

    Shadow {
        anchors.fill: parent
        radius: width / 2
        blur: key.pressed ? 3 : 6
        offsetY: key.pressed ? 1 : 4
        strength: 0.5
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.secondaryShade
    }
    Rectangle {
        width: parent.width
        height: parent.height - 4
        y: key.pressed ? 3 : 0
        radius: width / 2
        border.color: Qt.rgba(1, 0.85, 0.6, 0.3)
        gradient: Gradient {
            GradientStop { position: 0; color: key.pressed ? Theme.pressed(Theme.secondaryLight) : Theme.secondaryLight }
            GradientStop { position: 1; color: key.pressed ? Theme.pressed(Theme.secondaryLow) : Theme.secondaryLow }
        }

        Text {
            anchors.centerIn: parent
            text: key.text
            font.family: "Noto Color Emoji"
            font.pixelSize: 30
            opacity: key.enabled ? 1 : 0.5
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: key.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
}
