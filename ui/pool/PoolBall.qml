import QtQuick

// A pool ball as an icon: its colour, a stripe for 9 to 15, its number in a white disc, and a gloss. -1 is an
// empty slot.
Item {
    id: ball

    property int number: -1
    readonly property var colours: ["#f4c20d", "#1f4fc4", "#d62828", "#6a2c91", "#f26b1d", "#1b8a3a", "#7a1e1e", "#151515"]
    readonly property color colour: number > 0 ? colours[(number - 1) % 8] : "#f7f3e8"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: ball.number < 0
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
    }

    Item {
        anchors.fill: parent
        visible: ball.number >= 0

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ball.number >= 9 ? "#f7f3e8" : ball.colour
            clip: true
            Rectangle {
                visible: ball.number >= 9
                width: parent.width
                height: parent.height * 0.5
                anchors.centerIn: parent
                color: ball.colour
            }
        }
        Rectangle {
            visible: ball.number > 0
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width
            radius: width / 2
            color: "#f7f3e8"
            Text {
                anchors.centerIn: parent
                text: ball.number
                font.pixelSize: Math.max(7, parent.width * 0.68)
                font.bold: true
                color: "#141414"
            }
        }
        // The gloss.
        Rectangle {
            x: parent.width * 0.2
            y: parent.height * 0.12
            width: parent.width * 0.32
            height: parent.height * 0.22
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.45)
            rotation: -30
        }
    }
}
