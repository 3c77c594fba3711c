import QtQuick
import "../controls"

// The player's final place in an ended tournament, one reward at a time: the tournament's logo, the player, the
// place on its medal (the rank number only from fourth place on), the points and the prize, and OK.
ViewBase {
    id: reward

    kind: "pop"
    anchors.fill: parent
    z: 20

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.05, 0.01, 0.04, 0.72)
        MouseArea { anchors.fill: parent }
    }

    Panel {
        id: card
        anchors.centerIn: parent
        width: 420
        height: 560

        Item {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 120
            height: 96
            Art {
                objectName: "tournamentProLogo"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                art: "ui/tournament_cup.svg"
            }
            Art {
                objectName: "tournament1vs1Logo"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                art: "ui/trophy.svg"
            }
        }

        GameLabel {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            y: logo.y + logo.height + Theme.spacing
            textKey: "TOURNAMENT_ENDED"
            text: "Tournament Over"
            font.pixelSize: Theme.title
            font.bold: true
            color: Theme.gold
        }

        Avatar {
            id: avatar
            photoName: "playerImage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: heading.y + heading.height + Theme.spacing * 2
            width: 112
            height: 112

            // The place: a medal in the picture's corner, over the bezel.
            Item {
                z: 2
                x: parent.width - width * 0.7
                y: parent.height - height * 0.8
                width: 58
                height: 58
                Art {
                    objectName: "playerRankImage"
                    anchors.fill: parent
                    art: "ui/star.svg"
                }
                GameLabel {
                    objectName: "playerRank"
                    anchors.centerIn: parent
                    font.bold: true
                    color: Theme.textOnGold
                }
            }
        }

        GameLabel {
            objectName: "playerName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: avatar.y + avatar.height + Theme.spacing * 1.5
            width: parent.width - Theme.spacing * 4
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: Theme.body + 2
            font.bold: true
            color: Theme.text
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: avatar.y + avatar.height + 56
            spacing: Theme.spacing * 2

            Panel {
                variant: "inset"
                width: 170
                height: 84
                Column {
                    anchors.centerIn: parent
                    GameLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textKey: "POINTS"
                        text: "Points"
                        color: Theme.textMuted
                    }
                    GameLabel {
                        objectName: "playerPoints"
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: Theme.title
                        font.bold: true
                        color: Theme.text
                    }
                }
            }
            Panel {
                variant: "inset"
                width: 170
                height: 84
                Column {
                    anchors.centerIn: parent
                    GameLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textKey: "PRIZE"
                        text: "Prize"
                        color: Theme.textMuted
                    }
                    GameLabel {
                        objectName: "playerWinnings"
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: Theme.title
                        font.bold: true
                        color: Theme.textGold
                    }
                }
            }
        }

        GameButton {
            objectName: "claimOkButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
            height: 60
            text: claimCaption.text

            GameLabel {
                id: claimCaption
                objectName: "claimButtonText"
                visible: false
                text: "OK"
                textKey: "OK"
            }
        }
    }
}
