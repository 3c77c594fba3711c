import QtQuick
import "../controls"

// The home screen: the wordmark over the house table, and the ways to play. Practice (`playOffline`) is always
// there; the online modes show once a sign-in says the player is online.
ViewBase {
    id: home

    kind: "fade"
    anchors.fill: parent

    // The table swings into place as the screen opens, then rests: a still screen is not redrawn.
    property real tilt: -6

    onVisibleChanged: if (visible) settle.restart()
    Component.onCompleted: if (visible) settle.start()

    SequentialAnimation {
        id: settle
        NumberAnimation { target: home; property: "tilt"; from: -10; to: -4.5; duration: 700; easing.type: Easing.OutSine }
        NumberAnimation { target: home; property: "tilt"; to: -6; duration: 600; easing.type: Easing.InOutSine }
    }

    // The operators' message, scrolling under the top bars; hidden while there is none.
    Item {
        id: billboard
        objectName: "messageMarqueeCanvasGroup"
        visible: false
        x: Theme.spacing * 2
        y: 92
        width: parent.width - 2 * x
        height: 40

        Panel {
            anchors.fill: parent
            variant: "inset"
            padding: 0
            radius: height / 2
        }
        Art {
            id: megaphone
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            art: "ui/info.svg"
        }
        Item {
            objectName: "marqueeViewport"
            anchors.left: megaphone.right
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            height: parent.height
            clip: true

            Row {
                objectName: "marqueeContent"
                property bool fitChildren: false
                height: parent.height
                spacing: 48

                GameLabel {
                    objectName: "billboardText"
                    property real minimumWidth: 0
                    property string activatedLink: ""
                    signal linkClicked()
                    width: Math.max(contentWidth, minimumWidth)
                    height: parent.height
                    textFormat: 1
                    elide: Text.ElideNone
                    color: Theme.textGold
                    font.pixelSize: Theme.body - 2
                    onLinkActivated: link => {
                        activatedLink = link;
                        linkClicked();
                    }
                }
                GameLabel {
                    objectName: "billboardTextCopy"
                    property real minimumWidth: 0
                    width: Math.max(contentWidth, minimumWidth)
                    height: parent.height
                    textFormat: 1
                    elide: Text.ElideNone
                    color: Theme.textGold
                    font.pixelSize: Theme.body - 2
                }
            }
        }
    }

    Art {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(parent.height * 0.15, 140)
        width: Math.min(parent.width * 0.6, 360)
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
        anchors.bottom: dock.top
        anchors.bottomMargin: Theme.spacing * 3
        width: Math.min(parent.width - Theme.spacing * 8, 400)
        spacing: Theme.spacing * 1.5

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

            // The countdown to the tournament's end, a badge on the button's corner.
            Item {
                objectName: "tournamentTimerPanel"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing * 2
                anchors.top: parent.top
                anchors.topMargin: -14
                width: timerText.implicitWidth + Theme.spacing * 2
                height: 26
                // No empty badge before the first countdown arrives.
                opacity: timerText.text === "" ? 0 : 1
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.inset
                    border.color: Theme.gold
                    border.width: 1
                }
                GameLabel {
                    id: timerText
                    objectName: "tournamentTimer"
                    anchors.centerIn: parent
                    text: ""
                    color: Theme.textGold
                    font.pixelSize: Theme.caption
                    font.bold: true
                }
            }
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
    }

    // The dock: the screens around the game, each a round button over its caption.
    Row {
        id: dock
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 3
        spacing: Theme.spacing * 3

        DockButton {
            objectName: "storeButton"
            visible: false
            icon: "../../assets/ui/store_bag.svg"
            caption: "Store"
            captionKey: "STORE"
        }
        DockButton {
            objectName: "freeCoinsButton"
            icon: "../../assets/ui/gift.svg"
            caption: "Free Coins"
            captionKey: "FREE_COINS"
            variant: "primary"
        }
        DockButton {
            objectName: "profileButton"
            icon: "../../assets/ui/profile.svg"
            caption: "Profile"
            captionKey: "PROFILE"
        }
        DockButton {
            objectName: "shareButton"
            icon: "../../assets/ui/share.svg"
            caption: "Share"
            captionKey: "SHARE"
        }
        DockButton {
            objectName: "settingsButton"
            icon: "../../assets/ui/settings.svg"
            caption: "Settings"
            captionKey: "SETTINGS"
        }
    }

    // The support inbox, with the count of unread answers.
    SupportButton {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 2
        y: 84
    }
}
