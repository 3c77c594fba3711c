import QtQuick
import "../controls"

// The way into the support inbox: an envelope, with a red badge counting the unread answers ("99+" past 99).
Item {
    width: 60
    height: 60

    IconButton {
        objectName: "supportButton"
        anchors.fill: parent
        icon: "../../assets/ui/support.svg"
        iconScale: 0.62
    }
    Rectangle {
        objectName: "badgeGO"
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -4
        anchors.topMargin: -4
        width: Math.max(26, count.implicitWidth + 12)
        height: 26
        radius: 13
        color: Theme.danger
        border.color: Theme.dangerShade
        border.width: 2

        GameLabel {
            id: count
            objectName: "unreadMessagesCount"
            anchors.centerIn: parent
            width: implicitWidth
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
            font.bold: true
            text: "0"
        }
    }
}
