import QtQuick
import "../controls"

// One player on the result screen: a card with the picture, the name, the coins pocketed in the player's design and
// the queen. The winner's card wears a crown and a ribbon (`winnerPanel1vs1`, or `winnerPanelTournament` with the
// cup), and its rim glows gold. The names inside are the game's: playerAvatar, playerName, playerLevel,
// playerScore, playerCarromMenImage, queenToggle, winnerPanel1vs1, winnerPanelTournament, and the quick chat's
// bubbles over the card: chatBubble with chatText, chatBubbleEmoji with chatEmoji.
Item {
    id: slot

    readonly property bool winner: oneVsOne.visible || tournament.visible

    width: 232
    height: 330

    // The winner's light behind the card.
    Rectangle {
        anchors.centerIn: card
        width: card.width + 36
        height: card.height + 36
        radius: Theme.radius + 18
        visible: slot.winner
        color: "transparent"
        border.width: 10
        border.color: Qt.rgba(1, 0.78, 0.25, 0.22)
        SequentialAnimation on opacity {
            running: slot.winner
            loops: Animation.Infinite
            NumberAnimation { from: 0.5; to: 1; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0.5; duration: 900; easing.type: Easing.InOutSine }
        }
    }

    Panel {
        id: card
        y: 30
        width: parent.width
        height: parent.height - 30
        padding: 0
    }
    Rectangle {
        anchors.fill: card
        radius: card.radius
        visible: slot.winner
        color: "transparent"
        border.width: 3
        border.color: Theme.gold
    }

    Avatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 128
        height: 128
    }

    GameLabel {
        objectName: "playerName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.y + avatar.height + Theme.spacing
        width: parent.width - Theme.spacing * 3
        height: 30
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.body + 2
        font.bold: true
        color: Theme.text
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }

    // The coins pocketed and the queen, in a sunken well.
    Panel {
        id: well
        variant: "inset"
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.y + avatar.height + 48
        width: parent.width - Theme.spacing * 4
        height: 58
        padding: 0

        Row {
            anchors.centerIn: parent
            spacing: Theme.spacing

            Art {
                objectName: "playerCarromMenImage"
                width: 34
                height: 34
                anchors.verticalCenter: parent.verticalCenter
                art: "carrom/pucks/puck_0_white.svg"
            }
            GameLabel {
                objectName: "playerScore"
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                font.pixelSize: Theme.title
                font.bold: true
                color: Theme.textGold
            }
            GameLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "/ 9"
                color: Theme.textMuted
            }
            Item { width: Theme.spacing / 2; height: 1 }
            QueenMark {
                objectName: "queenToggle"
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
            }
        }
    }

    // The crown over the winner's card, and its ribbon across the card's foot.
    Item {
        id: oneVsOne
        objectName: "winnerPanel1vs1"
        visible: false
        anchors.fill: parent

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            width: 76
            height: 64
            art: "ui/crown.svg"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -14
            captionKey: "WINNER"
            text: "Winner"
        }
    }
    Item {
        id: tournament
        objectName: "winnerPanelTournament"
        visible: false
        anchors.fill: parent

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -10
            width: 68
            height: 68
            art: "ui/tournament_cup.svg"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -14
            captionKey: "WINNER"
            text: "Winner"
        }
    }

    ChatBubble {
        objectName: "chatBubble"
        x: Theme.spacing * 2
        y: card.y - height + 10
        labelName: "chatText"
        z: 5
    }
    ChatBubble {
        objectName: "chatBubbleEmoji"
        x: Theme.spacing * 2
        y: card.y - height + 10
        emoji: true
        labelName: "chatEmoji"
        z: 5
    }
}
