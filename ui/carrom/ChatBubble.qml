import QtQuick
import "../controls"

// A speech bubble over (or under) a player's box: a phrase, or one big emoji. It pops in when the game shows it.
// `pointsDown` puts the tail under the bubble, towards a box below it.
Item {
    id: bubble

    property bool pointsDown: true
    property bool emoji: false
    property string labelName: "chatText"
    property alias text: words.text

    width: Math.max(96, Math.min(words.implicitWidth + Theme.spacing * 4, 300))
    height: emoji ? 76 : 52
    visible: false
    scale: visible ? 1 : 0.6
    transformOrigin: pointsDown ? Item.Bottom : Item.Top

    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

    Shadow {
        anchors.fill: body
        radius: body.radius
        blur: 8
        offsetY: 4
        strength: 0.5
    }

    // The tail, a turned square half under the body.
    Rectangle {
        width: 16
        height: 16
        rotation: 45
        x: 28
        y: bubble.pointsDown ? body.height - 9 : -7
        color: bubble.pointsDown ? "#f4dcae" : "#fffaf0"
        border.color: Qt.rgba(0.55, 0.32, 0.12, 0.7)
        border.width: 1
    }

    Rectangle {
        id: body
        width: parent.width
        height: parent.height
        radius: 18
        border.color: Qt.rgba(0.55, 0.32, 0.12, 0.7)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: "#fffaf0" }
            GradientStop { position: 1; color: "#f4dcae" }
        }
    }

    GameLabel {
        id: words
        objectName: bubble.labelName
        anchors.centerIn: body
        width: Math.min(implicitWidth, body.width - Theme.spacing * 3)
        horizontalAlignment: Text.AlignHCenter
        color: "#4a2306"
        font.pixelSize: bubble.emoji ? 44 : Theme.body
        font.bold: !bubble.emoji
        fontFamily: bubble.emoji ? "Noto Color Emoji" : ""
    }
}
