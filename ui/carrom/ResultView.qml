import QtQuick
import "../controls"

// The end of a match: the table's emblem, what the match was (`title1vs1` or `titleTournament`), the two players
// side by side with the winner crowned, and in a one-against-one match the prize (`coinsPanel`) counting down
// while its coins fly to the winner's picture. The way on (`buttons`) comes up when the coins have arrived: a
// rematch and home, or the tournament's leaderboard. The chat key (`resultChatButton`) opens the quick chat with the other player.
ViewBase {
    id: result

    kind: "fade"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.1, 0.02, 0.06, 0.8) }
            GradientStop { position: 0.45; color: Qt.rgba(0.42, 0.12, 0.08, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0.08, 0.02, 0.06, 0.85) }
        }
    }
    // Rays of light from behind the emblem, whose centre is 110 pixels down.
    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: (parent ? parent.width : 0) / 2 - width / 2
            y: 110 - height / 2
            width: 34
            height: (parent ? parent.width : 0) * 1.4
            rotation: index * 15
            opacity: 0.07
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.goldLight }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    IconButton {
        objectName: "resultChatButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 60
        height: 60
        variant: "primary"
        icon: "../../assets/ui/chat.svg"
        iconScale: 0.6
    }

    Item {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: 132
        height: 132

        Art {
            anchors.centerIn: parent
            width: parent.width * 1.15
            height: width
            art: "carrom/boards/board_shadow.svg"
        }
        Art {
            objectName: "themeTitle"
            anchors.fill: parent
            art: "carrom/boards/board_0.svg"
        }
    }

    GameLabel {
        objectName: "resultHeadline"
        anchors.horizontalCenter: parent.horizontalCenter
        y: emblem.y + emblem.height + Theme.spacing * 2
        font.pixelSize: Theme.display + 8
        font.bold: true
        color: Theme.gold
        style: Text.Outline
        styleColor: "#7a1212"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: emblem.y + emblem.height + Theme.spacing * 2 + 66
        spacing: Theme.spacing

        Item {
            objectName: "title1vs1"
            width: oneVsOneText.implicitWidth
            height: 28
            GameLabel {
                id: oneVsOneText
                anchors.centerIn: parent
                textKey: "ONE_VS_ONE"
                text: "1 vs 1"
                font.bold: true
                font.capitalization: Font.AllUppercase
                // Spaced letters would break the joins of a cursive script.
                font.letterSpacing: rightToLeft ? 0 : 2
                color: Theme.textMuted
            }
        }
        Row {
            objectName: "titleTournament"
            visible: false
            spacing: Theme.spacing / 2
            Art {
                width: 28
                height: 28
                art: "ui/tournament_cup.svg"
            }
            GameLabel {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "TOURNAMENT"
                text: "Tournament"
                font.bold: true
                font.capitalization: Font.AllUppercase
                // Spaced letters would break the joins of a cursive script.
                font.letterSpacing: rightToLeft ? 0 : 2
                color: Theme.textMuted
            }
        }
    }

    Item {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        y: 300
        height: 340

        ResultSlot {
            objectName: "resultPlayer0"
            x: parent.width * 0.25 - width / 2 + 6
        }
        ResultSlot {
            objectName: "resultPlayer1"
            x: parent.width * 0.75 - width / 2 - 6
        }
    }

    // The prize, counting down as its coins leave for the winner.
    Item {
        id: prize
        objectName: "coinsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + Theme.spacing * 3
        width: 280
        height: 96

        Panel {
            anchors.fill: parent
        }
        Art {
            id: stack
            objectName: "winPrizeSource"
            x: Theme.spacing * 2.5
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            art: "ui/coin_stack.svg"
        }
        Column {
            anchors.left: stack.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            GameLabel {
                textKey: "PRIZE"
                text: "Prize"
                color: Theme.textMuted
            }
            GameLabel {
                objectName: "winAmountText"
                width: prize.width - stack.width - Theme.spacing * 7
                font.pixelSize: Theme.display
                font.bold: true
                color: Theme.textGold
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }
        }
    }

    Column {
        objectName: "buttons"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 4
        width: 320
        spacing: Theme.spacing * 2

        KeyedButton {
            objectName: "rematchButton"
            width: parent.width
            height: 60
            text: "Rematch"
            captionKey: "REMATCH"
        }
        KeyedButton {
            objectName: "resultHomeButton"
            width: parent.width
            height: 60
            variant: "secondary"
            text: "Home"
            captionKey: "HOME"
        }
        // After a match of the tournament the way on is its leaderboard, with the match just played on it.
        KeyedButton {
            objectName: "resultLeaderboardButton"
            visible: false
            width: parent.width
            height: 60
            variant: "secondary"
            text: "Leaderboard"
            captionKey: "LEADERBOARD"
        }
    }

    // Where the prize's coins are made.
    Item {
        id: fx
        objectName: "winFxLayer"
        anchors.fill: parent
        z: 10

        property Component coin: Component {
            Art {
                width: 34
                height: 34
                opacity: 0
                art: "ui/coin.svg"
            }
        }
        Component.onCompleted: coin.objectName = "winCoin"
    }
}
