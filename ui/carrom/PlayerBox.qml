import QtQuick
import "../controls"

// One player on the match screen: the picture with its turn rings, the name, the level, the score in coins and
// the queen. Its speech bubbles rise above it, or hang below it when `bubblesBelow` (the opponent's, at the top).
// The names inside are the game's: playerName, playerAvatar, playerTimer, playerLevel, playerScore,
// playerCarromMenImage, queenToggle, chatBubble, chatText, chatBubbleEmoji, chatEmoji; the picture is the button
// `profileButtonName`.
Item {
    id: box

    property string timerName: "playerTimer"
    property string watchName: ""
    property string profileButtonName: ""
    property bool bubblesBelow: false
    property bool mirrored: false

    height: 84

    Panel {
        id: plate
        x: avatar.width * 0.5
        y: 6
        width: box.width - x
        height: box.height - 12
        padding: 0
        radius: height / 2

        Item {
            anchors.fill: parent
            anchors.leftMargin: avatar.width * 0.5 + Theme.spacing
            anchors.rightMargin: Theme.spacing * 2

            GameLabel {
                objectName: "playerName"
                anchors.left: parent.left
                anchors.right: level.left
                anchors.rightMargin: Theme.spacing
                y: 6
                height: 28
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }

            // The level on a gold star.
            Item {
                id: level
                anchors.right: parent.right
                y: 2
                width: 36
                height: 36
                Art {
                    anchors.fill: parent
                    art: "ui/star.svg"
                }
                GameLabel {
                    objectName: "playerLevel"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 2
                    font.pixelSize: Theme.caption
                    font.bold: true
                    color: Theme.textOnGold
                }
            }

            Row {
                y: 36
                spacing: Theme.spacing
                height: 28

                Art {
                    objectName: "playerCarromMenImage"
                    width: 26
                    height: 26
                    anchors.verticalCenter: parent.verticalCenter
                    art: "carrom/pucks/puck_0_white.svg"
                }
                GameLabel {
                    objectName: "playerScore"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    font.bold: true
                    color: Theme.textGold
                }
                GameLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "/ 9"
                    font.pixelSize: Theme.caption
                    color: Theme.textMuted
                }
                Item { width: Theme.spacing; height: 1 }
                QueenMark {
                    objectName: "queenToggle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                }
            }
        }
    }

    Avatar {
        id: avatar
        width: box.height
        height: box.height
        timerName: box.timerName
        watchName: box.watchName

        MouseArea {
            id: profileTouch
            objectName: box.profileButtonName
            anchors.fill: parent
            enabled: box.profileButtonName !== ""
        }
    }

    ChatBubble {
        objectName: "chatBubble"
        x: avatar.width * 0.3
        y: box.bubblesBelow ? box.height + 6 : -height - 6
        pointsDown: !box.bubblesBelow
        labelName: "chatText"
        z: 5
    }
    ChatBubble {
        objectName: "chatBubbleEmoji"
        x: avatar.width * 0.3
        y: box.bubblesBelow ? box.height + 6 : -height - 6
        pointsDown: !box.bubblesBelow
        emoji: true
        labelName: "chatEmoji"
        z: 5
    }
}
