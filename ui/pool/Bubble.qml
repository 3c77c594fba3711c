import QtQuick
import "../controls"

// A chat phrase over a player's panel; the game sets its text and shows it for a moment.
Item {
    id: bubble

    property alias text: words.text
    visible: text.length > 0
    width: words.implicitWidth + 36
    height: 44

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: "#fff4e4"
        border.color: Theme.surfaceRim
    }
    GameLabel {
        id: words
        anchors.centerIn: parent
        text: ""
        color: "#3a1428"
        font.pixelSize: Theme.body
        font.bold: true
    }
}
