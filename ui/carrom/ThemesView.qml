import QtQuick
import "../controls"

// The choice of a table before an online match: one table at a time, its board in the middle, its name, its entry
// fee and its prize below, arrows on either side to the other tables and Play under them. The game fills in the
// table shown (`tableBoard`, `themeTitle`, `entryFee`, `prizeMoney`) and says which arrows lead anywhere.
ViewBase {
    id: themes

    kind: "slide"
    anchors.fill: parent

    IconButton {
        objectName: "themesBackButton"
        x: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        text: "Choose a table"
        textKey: "CHOOSE_TABLE"
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.textGold
    }

    // The board of the table shown, over its shadow, with the arrows beside it.
    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.18
        width: Math.min(parent.width * 0.66, 380)
        height: width

        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.02
            width: parent.width * 1.2
            height: width
            art: "carrom/boards/board_shadow.svg"
        }
        Art {
            objectName: "tableBoard"
            anchors.fill: parent
            art: "carrom/boards/board_0.svg"
        }
    }

    IconButton {
        objectName: "previousTable"
        anchors.verticalCenter: stage.verticalCenter
        anchors.right: stage.left
        anchors.rightMargin: Theme.spacing
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }
    IconButton {
        objectName: "nextTable"
        anchors.verticalCenter: stage.verticalCenter
        anchors.left: stage.right
        anchors.leftMargin: Theme.spacing
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
        rotation: 180
    }

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: stage.bottom
        anchors.topMargin: Theme.spacing * 4
        width: Math.min(parent.width - Theme.spacing * 8, 400)
        height: 150

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            GameLabel {
                objectName: "themeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Maple"
                font.pixelSize: Theme.title
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing * 4

                Column {
                    spacing: 2
                    GameLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Entry"
                        textKey: "ENTRY_FEE"
                        color: Theme.textMuted
                        font.pixelSize: Theme.caption
                    }
                    Row {
                        spacing: Theme.spacing
                        Art { width: 26; height: 26; art: "ui/coin.svg" }
                        GameLabel {
                            objectName: "entryFee"
                            text: "1000"
                            color: Theme.textGold
                            font.pixelSize: Theme.body + 2
                            font.bold: true
                        }
                    }
                }
                Column {
                    spacing: 2
                    GameLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Prize"
                        textKey: "PRIZE"
                        color: Theme.textMuted
                        font.pixelSize: Theme.caption
                    }
                    Row {
                        spacing: Theme.spacing
                        Art { width: 26; height: 26; art: "ui/coin.svg" }
                        GameLabel {
                            objectName: "prizeMoney"
                            text: "2000"
                            color: Theme.textGold
                            font.pixelSize: Theme.body + 2
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    KeyedButton {
        objectName: "playButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: card.bottom
        anchors.topMargin: Theme.spacing * 4
        width: Math.min(parent.width - Theme.spacing * 8, 400)
        height: 72
        fontSize: Theme.title
        text: "Play"
        captionKey: "PLAY"
        iconSource: "../../assets/ui/play.svg"
    }
}
