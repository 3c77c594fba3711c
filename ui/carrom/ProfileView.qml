import QtQuick
import "../controls"

// The own profile: the picture (a tap picks a new one from the gallery), name, user name and flag, the level and
// its bar, the coins won in all, the striker and coins in use, and the player's figures.
ViewBase {
    id: profile

    // Opened over the match: the match behind it is darkened out of the way.
    property bool overMatch: false

    kind: "slide"
    anchors.fill: parent

    underlay: Rectangle {
        anchors.fill: parent
        visible: profile.overMatch
        color: Qt.rgba(0.06, 0.01, 0.04, 0.94)
    }

    ScreenHeader {
        id: header
        y: 84
        title: "Profile"
        titleKey: "PROFILE"
        backName: "profileBack"
    }

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: Theme.spacing
        width: parent.width - Theme.spacing * 4
        height: gear.y + gear.height + Theme.spacing * 2

        Item {
            id: picture
            x: Theme.spacing
            y: Theme.spacing
            width: 132
            height: 132

            Avatar {
                anchors.fill: parent
                photoName: "playerPhoto"
            }
            // The whole picture is the button; the badge says so.
            Item {
                objectName: "changePictureButton"
                signal clicked()
                anchors.fill: parent
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.clicked()
                }
                Accessible.role: Accessible.Button
                Accessible.name: "changePicture"
                Accessible.onPressAction: clicked()
            }
            // The badge that says the picture can be changed.
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
                width: 40
                height: 40
                radius: width / 2
                border.color: Theme.goldShade
                border.width: 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 1; color: Theme.goldLow }
                }
                Glyph {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "plus"
                    color: Theme.textOnGold
                }
            }
        }

        Column {
            id: details
            x: picture.x + picture.width + Theme.spacing * 2
            y: Theme.spacing * 2
            width: parent.width - x - Theme.spacing
            spacing: 6

            Row {
                width: parent.width
                spacing: Theme.spacing
                GameLabel {
                    objectName: "countryFlagImage"
                    width: 32
                    height: 32
                    font.pixelSize: 24
                }
                GameLabel {
                    objectName: "playerName"
                    width: parent.width - 40
                    height: 32
                    font.pixelSize: Theme.title - 2
                    font.bold: true
                    color: Theme.text
                }
            }
            GameLabel {
                objectName: "playerUsername"
                width: parent.width
                height: 22
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
            Row {
                spacing: Theme.spacing
                width: parent.width
                Item {
                    width: 44
                    height: 44
                    Art {
                        anchors.fill: parent
                        art: "ui/star.svg"
                    }
                    GameLabel {
                        objectName: "userLevel"
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 2
                        text: "1"
                        font.pixelSize: Theme.caption
                        font.bold: true
                        color: Theme.textOnGold
                    }
                }
                Item {
                    objectName: "experienceSlider"
                    property real value: 0
                    signal moved()
                    width: parent.width - 52
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    ProgressBar {
                        anchors.fill: parent
                        fill: parent.value
                    }
                }
            }
            Row {
                spacing: Theme.spacing
                Art {
                    width: 30
                    height: 30
                    art: "ui/coin_stack.svg"
                }
                GameLabel {
                    objectName: "playerTotalGold"
                    width: 120
                    height: 30
                    text: "0"
                    font.bold: true
                    color: Theme.textGold
                }
            }
        }

        // What the player plays with, under both the picture and the details, which are the taller.
        Row {
            id: gear
            x: Theme.spacing
            y: Math.max(picture.y + picture.height, details.y + details.height) + Theme.spacing
            spacing: Theme.spacing * 2
            Repeater {
                model: [{ name: "playerStriker", key: "STRIKER", text: "Striker" },
                        { name: "playerPuck", key: "PUCK", text: "Puck" }]
                delegate: Row {
                    id: entry
                    required property var modelData
                    spacing: Theme.spacing
                    Image {
                        objectName: entry.modelData.name
                        width: 52
                        height: 52
                        sourceSize.width: width * Theme.pixelScale
                        sourceSize.height: height * Theme.pixelScale
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                    GameLabel {
                        objectName: entry.modelData.name + "Caption"
                        width: 110
                        height: 52
                        text: entry.modelData.text
                        textKey: entry.modelData.key
                        color: Theme.textMuted
                    }
                }
            }
        }
    }

    Grid {
        id: figures
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: card.bottom
        anchors.topMargin: Theme.spacing * 2
        columns: 2
        spacing: Theme.spacing * 1.5
        readonly property real tileWidth: (profile.width - Theme.spacing * 4 - spacing) / 2

        StatTile { width: figures.tileWidth; valueName: "gamesWonCount"; caption: "Games Won"; captionKey: "GAMES_WON" }
        StatTile { width: figures.tileWidth; valueName: "WinRateCount"; caption: "Win Rate"; captionKey: "WIN_RATE"; value: "--" }
        StatTile { width: figures.tileWidth; valueName: "CurrentWinStreak"; caption: "Current Win Streak"; captionKey: "CURRENT_WIN_STREAK" }
        StatTile { width: figures.tileWidth; valueName: "BestWinStreakCount"; caption: "Best Win Streak"; captionKey: "BEST_WIN_STREAK" }
        StatTile { width: figures.tileWidth; valueName: "tournamentsPlayedCount"; caption: "Tournaments Played"; captionKey: "TOURNAMENTS_PLAYED" }
        StatTile { width: figures.tileWidth; valueName: "tournamentsWonCount"; caption: "Tournaments Won"; captionKey: "TOURNAMENTS_WON" }
        StatTile { width: figures.tileWidth; valueName: "lastTournamentRank"; caption: "Last Tournament Rank"; captionKey: "LAST_TOURNAMENT_RANK" }
        StatTile { width: figures.tileWidth; valueName: "bestTournamentRank"; caption: "Best Tournament Rank"; captionKey: "BEST_TOURNAMENT_RANK" }
    }

    // This layout shows the flag once, beside the name.
    GameLabel {
        objectName: "countryFlagMaskImage"
        visible: false
    }

    KeyedButton {
        objectName: "profileShareButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 3
        width: 240
        variant: "secondary"
        text: "Share"
        captionKey: "SHARE"
        iconSource: "../../assets/ui/share.svg"
    }
}
