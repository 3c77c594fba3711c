import QtQuick
import "../controls"

// The home screen: the wordmark over the house table, and the ways to play. Practice (`playOffline`) is always
// there; the online modes show once a sign-in says the player is online.
ViewBase {
    id: home

    kind: "fade"
    anchors.fill: parent

    // The table's slow sway.
    property real tilt

    SequentialAnimation on tilt {
        running: home.visible
        loops: Animation.Infinite
        NumberAnimation { from: -8; to: -4; duration: 3200; easing.type: Easing.InOutSine }
        NumberAnimation { from: -4; to: -8; duration: 3200; easing.type: Easing.InOutSine }
    }

    Art {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(parent.height * 0.1, 96)
        width: Math.min(parent.width * 0.72, 420)
        height: width * 440 / 600
        art: "ui/logo.svg"
    }

    // The table, turned a little, floating over its shadow.
    Item {
        id: table
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real room: buttons.y - logo.y - logo.height
        y: logo.y + logo.height + (room - height) / 2
        width: Math.min(parent.width * 0.62, room - Theme.spacing * 6)
        height: width

        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.02
            width: parent.width * 1.2
            height: width
            art: "carrom/boards/board_shadow.svg"
        }
        Art {
            id: boardPicture
            anchors.fill: parent
            art: "carrom/boards/board_0.svg"
            rotation: home.tilt

            // A few coins lying on it.
            BoardPiece { u: 0.5; v: 0.5; art: "carrom/pucks/queen.svg" }
            BoardPiece { u: 0.43; v: 0.44; art: "carrom/pucks/puck_0_white.svg" }
            BoardPiece { u: 0.57; v: 0.45; art: "carrom/pucks/puck_0_black.svg" }
            BoardPiece { u: 0.45; v: 0.58; art: "carrom/pucks/puck_0_black.svg" }
            BoardPiece { u: 0.58; v: 0.57; art: "carrom/pucks/puck_0_white.svg" }
            BoardPiece { u: 0.5; v: 0.81; art: "carrom/strikers/striker_0.svg"; striker: true }
        }
    }

    Column {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(parent.height * 0.08, 56)
        width: Math.min(parent.width - Theme.spacing * 8, 400)
        spacing: Theme.spacing * 2

        KeyedButton {
            objectName: "oneVoneButton"
            visible: false
            width: parent.width
            height: 64
            text: "1 vs 1"
            captionKey: "ONE_VS_ONE"
            iconSource: "../../assets/ui/play.svg"
        }
        KeyedButton {
            objectName: "playWithFriendsButton"
            visible: false
            width: parent.width
            height: 64
            variant: "secondary"
            text: "Play with Friends"
            captionKey: "PLAY_WITH_FRIENDS"
            iconSource: "../../assets/ui/friends.svg"
        }
        KeyedButton {
            objectName: "tournamentButton"
            visible: false
            width: parent.width
            height: 64
            variant: "secondary"
            text: "Tournament"
            captionKey: "TOURNAMENT"
            iconSource: "../../assets/ui/tournament_cup.svg"
        }
        KeyedButton {
            objectName: "playOffline"
            width: parent.width
            height: 72
            fontSize: Theme.title
            text: "Practice"
            captionKey: "PRACTICE"
            iconSource: "../../assets/ui/play.svg"
        }
        KeyedButton {
            objectName: "freeCoinsButton"
            visible: false
            width: parent.width
            height: 56
            variant: "secondary"
            text: "Free Coins"
            captionKey: "FREE_COINS"
            iconSource: "../../assets/ui/gift.svg"
        }
    }
}
