import QtQuick
import "../controls"

// The desktop's stand-in for a banner advertisement: a standard 320 x 50 strip at the bottom of the screen that says
// what it is. The platform shows and hides it.
Item {
    id: banner

    objectName: "standInBanner"
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 320
    height: 50
    z: 900

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Qt.rgba(0.05, 0.02, 0.04, 0.92)
        border.color: Theme.textFaint
        border.width: 1
    }

    GameLabel {
        anchors.centerIn: parent
        text: "Advertisement banner · desktop stand-in"
        color: Theme.textMuted
        font.pixelSize: Theme.caption
    }
}
