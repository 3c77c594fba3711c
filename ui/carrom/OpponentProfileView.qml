import QtQuick
import "../controls"

// Another player's card: picture, name and user name, flag, level and its bar, coins, striker and puck design,
// and the numbers of his games and tournaments, with the button that adds him as a friend or removes him. It pops
// over whatever is shown. Names are players' own and shown as they are.
PopupView {
    id: card

    big: true
    titleText: "Player Profile"
    titleKey: "PLAYER_PROFILE"
    okKey: "OK"

    extra: Column {
        width: parent ? parent.width : 0
        spacing: Theme.spacing * 1.5

        Row {
            width: parent.width
            height: 96
            spacing: Theme.spacing * 2

            Item {
                width: 96
                height: 96
                Avatar {
                    anchors.fill: parent
                    photoName: "playerPhoto"
                }
                Item {
                    objectName: "photoLoading"
                    anchors.fill: parent
                    visible: false
                }
            }
            Column {
                width: parent.width - 96 - parent.spacing
                spacing: 2
                Row {
                    width: parent.width
                    height: 32
                    spacing: Theme.spacing
                    GameLabel {
                        objectName: "countryFlagImage"
                        width: 32
                        height: 32
                        fontFamily: "Noto Color Emoji"
                        font.pixelSize: 24
                    }
                    GameLabel {
                        objectName: "playerName"
                        width: parent.width - 32 - parent.spacing
                        height: 32
                        font.pixelSize: Theme.title - 4
                        font.bold: true
                        color: Theme.textGold
                    }
                }
                GameLabel {
                    objectName: "playerUsername"
                    width: parent.width
                    height: 24
                    color: Theme.textMuted
                }
                Row {
                    width: parent.width
                    height: 28
                    spacing: Theme.spacing
                    GameLabel {
                        width: implicitWidth
                        height: 28
                        text: "Level"
                        textKey: "LEVEL"
                        color: Theme.textMuted
                    }
                    GameLabel {
                        objectName: "userLevel"
                        width: 40
                        height: 28
                        font.bold: true
                    }
                    ProgressBar {
                        objectName: "experienceSlider"
                        property real value: 0
                        signal moved()
                        width: parent.width - 64 - 40 - 2 * parent.spacing
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        fill: value
                    }
                }
            }
        }

        Row {
            width: parent.width
            height: 56
            spacing: Theme.spacing * 2
            Art { width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; art: "ui/coin.svg" }
            GameLabel {
                objectName: "playerTotalGold"
                width: 120
                height: 56
                font.bold: true
                color: Theme.textGold
            }
            GameImage {
                objectName: "playerStriker"
                width: 52
                height: 52
            }
            GameImage {
                objectName: "playerPuck"
                width: 52
                height: 52
            }
        }

        Grid {
            id: numbers
            width: parent.width
            columns: 2
            rowSpacing: 4
            columnSpacing: Theme.spacing * 2

            Repeater {
                model: [
                    ["Games won", "gamesWonCount", "GAMES_WON"], ["Win rate", "WinRateCount", "WIN_RATE"],
                    ["Win streak", "CurrentWinStreak", "CURRENT_WIN_STREAK"],
                    ["Best streak", "BestWinStreakCount", "BEST_WIN_STREAK"],
                    ["Tournaments", "tournamentsPlayedCount", "TOURNAMENTS_PLAYED"],
                    ["Tournaments won", "tournamentsWonCount", "TOURNAMENTS_WON"],
                    ["Best rank", "bestTournamentRank", "BEST_TOURNAMENT_RANK"],
                    ["Last rank", "lastTournamentRank", "LAST_TOURNAMENT_RANK"]
                ]
                delegate: Row {
                    id: number
                    required property var modelData
                    width: parent ? (parent.width - Theme.spacing * 2) / 2 : 0
                    height: 28
                    GameLabel {
                        width: parent.width * 0.64
                        height: parent.height
                        text: number.modelData[0]
                        textKey: number.modelData[2]
                        font.pixelSize: Theme.caption
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.caption - 4
                        color: Theme.textMuted
                    }
                    GameLabel {
                        objectName: number.modelData[1]
                        width: parent.width * 0.36
                        height: parent.height
                        horizontalAlignment: Text.AlignRight
                        font.bold: true
                        text: "--"
                    }
                }
            }
        }

        // Room for the friend button only while one of the two shows.
        Item {
            width: parent.width
            height: addFriend.visible || removeFriend.visible ? 56 : 0
            Item {
                id: addFriend
                objectName: "addFriendButtonGO"
                anchors.fill: parent
                visible: false
                KeyedButton {
                    objectName: "opponentAddFriendButton"
                    anchors.centerIn: parent
                    width: 240
                    height: 52
                    variant: "success"
                    text: "Add Friend"
                    captionKey: "ADD_FRIEND"
                }
            }
            Item {
                id: removeFriend
                objectName: "removeFriendButtonGO"
                anchors.fill: parent
                visible: false
                KeyedButton {
                    objectName: "opponentRemoveFriendButton"
                    anchors.centerIn: parent
                    width: 240
                    height: 52
                    variant: "danger"
                    text: "Remove Friend"
                    captionKey: "REMOVE_FRIEND"
                }
            }
        }
    }
}
