import QtQuick
import "../controls"

// The splash between two pool scenes, landscape at 960 x 640: the black ball on the cloth, the title, and a cue
// ball rolling along the rail while the next scene is made. The kit's start scene shows the same ground.
Item {
    id: loader

    property size designSize: Qt.size(960, 640)
    width: 960
    height: parent ? parent.height : 640

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0d6b3c" }
            GradientStop { position: 1; color: "#063a22" }
        }
    }
    // A soft light over the middle of the cloth.
    Rectangle {
        width: 760
        height: 760
        radius: 380
        anchors.centerIn: parent
        color: Qt.rgba(1, 1, 1, 0.05)
    }

    PoolBall {
        number: 8
        width: 150
        height: 150
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        rotation: -12
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        text: "EIGHT BALL"
        font.pixelSize: 56
        font.bold: true
        font.letterSpacing: 4
        color: Theme.goldLight
    }

    // The rail the ball rolls along.
    Rectangle {
        id: rail
        anchors.horizontalCenter: parent.horizontalCenter
        y: 450
        width: 360
        height: 10
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    PoolBall {
        number: 0
        width: 26
        height: 26
        y: rail.y - 8
        SequentialAnimation on x {
            loops: Animation.Infinite
            NumberAnimation { from: rail.x; to: rail.x + rail.width - 26; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { from: rail.x + rail.width - 26; to: rail.x; duration: 900; easing.type: Easing.InOutQuad }
        }
    }
    GameLabel {
        objectName: "loaderCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 482
        text: "Racking the balls"
        color: Theme.textMuted
        font.pixelSize: Theme.body
    }
}
