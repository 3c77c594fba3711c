import QtQuick
import "../controls"

// The in-game notice about a friend, a challenge or a rematch: a card that drops in at the top of the screen over
// whatever is shown, with the sender's picture, name and what happened, and the buttons that answer it. Names are
// players' own and shown as they are.
ViewBase {
    id: notice

    kind: "fade"
    anchors.left: parent.left
    anchors.right: parent.right
    y: 0
    height: card.height + Theme.spacing * 4

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing * 2 - (1 - notice.progress) * (height + Theme.spacing * 2)
        width: Math.min(notice.width - Theme.spacing * 4, 500)
        height: 176
        padding: Theme.spacing * 2

        Avatar {
            id: face
            width: 72
            height: 72
            photoName: "notificationAvatar"
        }
        Column {
            anchors.left: face.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.right: parent.right
            y: 4
            spacing: 2

            GameLabel {
                objectName: "notificationTitle"
                width: parent.width
                height: 30
                font.pixelSize: Theme.title - 4
                font.bold: true
                color: Theme.textGold
            }
            GameLabel {
                objectName: "notificationBody"
                width: parent.width
                height: 26
                color: Theme.text
            }
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spacing * 2

            KeyedButton {
                objectName: "notificationCancelButton"
                width: 150
                height: 52
                variant: "secondary"
                text: "Decline"
                captionKey: "DECLINE"
            }
            KeyedButton {
                objectName: "notificationOkButton"
                width: 150
                height: 52
                text: "Accept"
                captionKey: "ACCEPT"
            }
        }
    }
}
