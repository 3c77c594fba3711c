import QtQuick
import "../controls"

// Another player's card, opened from a leaderboard row: picture, name, level and the player's figures.
ViewBase {
    id: cardView

    kind: "pop"
    anchors.fill: parent

    underlay: [
        Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.01, 0.03, 0.72) },
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }
    ]

    component Figure: Column {
        property alias value: number.text
        property alias name: caption.text
        property alias valueName: number.objectName
        width: 130
        spacing: 2
        GameLabel {
            id: number
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textGold
            font.pixelSize: Theme.title
            font.bold: true
            text: "0"
        }
        GameLabel {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textMuted
            font.pixelSize: Theme.caption
        }
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - Theme.spacing * 6, 440)
        height: column.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        IconButton {
            objectName: "playerCardClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.spacing * 2
            width: 48
            height: 48
        }

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing * 1.5

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 104
                height: 104
                radius: 52
                color: Theme.inset
                border.color: Theme.gold
                border.width: 3
                clip: true
                Image {
                    objectName: "playerCardAvatar"
                    property string link: ""
                    anchors.fill: parent
                    anchors.margins: 3
                    source: link.startsWith("http://") || link.startsWith("https://") ? link : "../../assets/ui/default_avatar.svg"
                    sourceSize.width: 208
                    sourceSize.height: 208
                    fillMode: Image.PreserveAspectCrop
                }
            }
            GameLabel {
                objectName: "playerCardName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.title
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                GameLabel { text: "Level"; textKey: "LEVEL"; color: Theme.textMuted; font.pixelSize: Theme.body }
                GameLabel {
                    objectName: "playerCardLevel"
                    color: Theme.textGold
                    font.pixelSize: Theme.body
                    font.bold: true
                }
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                rowSpacing: Theme.spacing * 2
                Figure { name: "Games"; valueName: "playerCardGames" }
                Figure { name: "Won"; valueName: "playerCardWon" }
                Figure { name: "Win rate"; valueName: "playerCardWinRate" }
                Figure { name: "Tournaments"; valueName: "playerCardTournaments" }
                Figure { name: "Best place"; valueName: "playerCardBestPlace" }
            }
        }
    }
}
