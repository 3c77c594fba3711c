import QtQuick
import "../controls"

// The match screen. The board is drawn by the match into `boardSurface`, a square as wide as the screen at its
// centre; the room of the table is behind it (`gameplayBackground`). The opponent sits at the top with the
// striker slider of their baseline, the player at the bottom with theirs, the chat key and the leave key.
ViewBase {
    id: hud

    kind: "fade"
    anchors.fill: parent

    // Pixels kept free at the bottom for an advertisement banner, when the game shows one.
    property real bannerRoom: 0

    Behavior on bannerRoom {
        NumberAnimation { duration: Theme.quick * 2; easing.type: Easing.OutCubic }
    }

    Art {
        objectName: "gameplayBackground"
        anchors.fill: parent
        art: "carrom/boards/background_0.svg"
        fillMode: Image.PreserveAspectCrop
    }
    // A vignette, so the boxes read over any room.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.06, 0.01, 0.04, 0.55) }
            GradientStop { position: 0.25; color: Qt.rgba(0.06, 0.01, 0.04, 0) }
            GradientStop { position: 0.75; color: Qt.rgba(0.06, 0.01, 0.04, 0) }
            GradientStop { position: 1; color: Qt.rgba(0.06, 0.01, 0.04, 0.6) }
        }
    }

    Item {
        id: board
        width: parent.width
        height: width
        anchors.centerIn: parent

        // The board's surface is an item of the window that the game registers, not one written in QML; it is made
        // here from its name, so that the linter, which has no description of it, is not asked about it.
        Component.onCompleted: Qt.createQmlObject(
            'import Vantoro 1.0; SpriteSurface { objectName: "boardSurface"; anchors.fill: parent }', board, "boardSurface")
    }
    // The board's press area is the whole screen under the controls: a finger pulling the striker back runs off
    // the board toward the player's own edge of the screen.
    Item {
        id: boardInput
        anchors.fill: parent

        Component.onCompleted: Qt.createQmlObject(
            'import Vantoro 1.0; SpriteSurface { objectName: "boardInput"; anchors.fill: parent }', boardInput, "boardInput")
    }

    GameLabel {
        objectName: "waitingForOpponentText"
        textKey: "WAITING_FOR_OPPONENT"
        text: "Waiting for Opponent..."
        visible: false
        anchors.centerIn: board
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.text
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.7)
    }

    // The opponent's row.
    IconButton {
        id: leave
        objectName: "leaveButton"
        x: Theme.spacing * 1.5
        y: Theme.spacing * 2 + (opponent.height - height) / 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    PlayerBox {
        id: opponent
        objectName: "hudPlayer1"
        anchors.left: leave.right
        anchors.leftMargin: Theme.spacing
        anchors.right: prize.visible ? prize.left : parent.right
        anchors.rightMargin: Theme.spacing * 1.5
        y: Theme.spacing * 2
        watchName: "slider2"
        profileButtonName: "player2ProfileButton"
        bubblesBelow: true
        z: 2
    }

    // The prize of an online table, on a pill of its own.
    Item {
        id: prize
        objectName: "prizeImage"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 1.5
        anchors.verticalCenter: opponent.verticalCenter
        width: 108
        height: 64

        Panel {
            anchors.fill: parent
            padding: 0
            radius: 20
        }
        Art {
            x: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            art: "ui/trophy.svg"
        }
        Column {
            x: 46
            anchors.verticalCenter: parent.verticalCenter
            GameLabel {
                textKey: "PRIZE"
                text: "Prize"
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
            GameLabel {
                objectName: "prizeMoney"
                width: prize.width - 52
                font.bold: true
                color: Theme.textGold
            }
        }
    }

    // The sliders sit in the bands between the boxes and the board.
    Item {
        objectName: "opponentStrikerSliderGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.62
        height: 60
        y: Math.max(opponent.y + opponent.height + Theme.spacing, board.y - height - Theme.spacing)
        opacity: 0.3

        StrikerSlider {
            objectName: "opponentStrikerSlider"
            anchors.fill: parent
            enabled: false
        }
    }

    Item {
        objectName: "playerStrikerSliderGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.62
        height: 60
        y: Math.min(board.y + board.height + Theme.spacing, me.y - height - Theme.spacing)

        StrikerSlider {
            objectName: "playerStrikerSlider"
            anchors.fill: parent
            handleName: "sliderHandle"
        }
    }

    // The player's row.
    PlayerBox {
        id: me
        objectName: "hudPlayer0"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing * 1.5
        anchors.right: chat.left
        anchors.rightMargin: Theme.spacing
        y: parent.height - height - Theme.spacing * 2 - hud.bannerRoom
        watchName: "slider1"
        profileButtonName: "playerProfileButton"
        z: 2
    }

    IconButton {
        id: chat
        objectName: "chatButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 1.5
        anchors.verticalCenter: me.verticalCenter
        width: 60
        height: 60
        variant: "primary"
        icon: "../../assets/ui/chat.svg"
        iconScale: 0.6
    }

    // The voice line of an online match, over the chat key: a microphone with a ripple round it. Its switch is kept
    // on and out of sight.
    Item {
        id: mic
        anchors.horizontalCenter: chat.horizontalCenter
        anchors.bottom: chat.top
        anchors.bottomMargin: Theme.spacing
        width: 44
        height: 44

        Rectangle {
            id: ripple
            objectName: "micRipple"
            visible: false
            anchors.centerIn: parent
            width: parent.width
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.gold
            border.width: 2
            ParallelAnimation {
                running: ripple.visible
                loops: Animation.Infinite
                NumberAnimation { target: ripple; property: "scale"; from: 0.8; to: 1.35; duration: 1200; easing.type: Easing.OutQuad }
                NumberAnimation { target: ripple; property: "opacity"; from: 0.9; to: 0; duration: 1200; easing.type: Easing.OutQuad }
            }
        }
        Item {
            objectName: "micPicture"
            visible: false
            anchors.fill: parent

            Rectangle {
                anchors.centerIn: parent
                width: 38
                height: 38
                radius: 19
                color: Theme.surfaceBottom
                border.color: Theme.surfaceRim
                border.width: 1
            }
            Art {
                anchors.centerIn: parent
                width: 24
                height: 24
                art: "ui/mic.svg"
            }
        }
        GameToggle {
            objectName: "voiceChat"
            visible: false
        }
    }

    // Where flying coins are made, above everything on the screen.
    Item {
        id: fx
        objectName: "hudFxLayer"
        anchors.fill: parent
        z: 10

        property Component coin: Component {
            Art {
                width: 30
                height: 30
                art: "carrom/pucks/puck_0_white.svg"
            }
        }
        Component.onCompleted: coin.objectName = "hudCoin"
    }

    // A support message during the match: a banner that drops from the top; a tap puts it away.
    ViewBase {
        objectName: "popupMessageView"
        kind: "fade"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Theme.spacing * 2
        height: 72
        z: 11

        Panel {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing * 2
            anchors.rightMargin: Theme.spacing * 2
            padding: Theme.spacing * 1.5

            GameLabel {
                objectName: "popupMessageText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.text
            }
        }
        MouseArea {
            objectName: "popupMessageDismiss"
            anchors.fill: parent
        }
    }
}
