import QtQuick
import "../controls"

// The pool scene's view, landscape at 960 x 640: the table drawn in 3D under everything, and over it the sign-in,
// the home screen, the match HUD with its controls and panels, and the end of a match.
Item {
    id: pool

    property size designSize: Qt.size(960, 640)
    width: 960
    height: parent ? parent.height : 640

    // Design pixels on each side of the scene in a window wider than it: the table reaches into them, so a wide
    // window shows more of the room round the table rather than two bars.
    readonly property real sideRoom: parent && parent.parent && parent.scale > 0
                                     ? Math.max(0, (parent.parent.width / parent.scale - width) / 2) : 0

    // The cloth, as it looks without OpenGL; where there is OpenGL the platform puts the 3D table over it, in the
    // item named "table".
    Rectangle {
        objectName: "tableStandIn"
        x: -pool.sideRoom
        width: parent.width + 2 * pool.sideRoom
        height: parent.height
        gradient: Gradient {
            GradientStop { position: 0; color: "#0b7a43" }
            GradientStop { position: 1; color: "#06502b" }
        }
    }
    Item {
        objectName: "table"
        // The cue slides under the power bar and ends there rather than reaching out past it to the window's edge.
        property Item cueGoesUnder: powerBar
        x: -pool.sideRoom
        width: parent.width + 2 * pool.sideRoom
        height: parent.height
    }

    // ---- sign-in
    ViewBase {
        id: loginView
        objectName: "loginView"
        anchors.fill: parent
        kind: "fade"

        Rectangle { x: -pool.sideRoom; width: parent.width + 2 * pool.sideRoom; height: parent.height; color: Qt.rgba(0.06, 0.02, 0.04, 0.82) }

        Panel {
            anchors.centerIn: parent
            width: 440
            height: 436

            Column {
                anchors.fill: parent
                anchors.margins: Theme.spacing * 2
                spacing: Theme.spacing * 1.5

                GameLabel {
                    width: parent.width
                    text: "Sign in"
                    font.pixelSize: Theme.title
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                GameInput { objectName: "emailField"; width: parent.width; placeholder: "E-mail" }
                GameInput { objectName: "passwordField"; width: parent.width; placeholder: "Password"; password: true }
                GameButton { objectName: "loginButton"; width: parent.width; text: "Sign in" }
                Row {
                    width: parent.width
                    spacing: Theme.spacing
                    GameButton {
                        objectName: "forgotPasswordButton"
                        width: (parent.width - parent.spacing) / 2
                        text: "Forgot password?"
                        variant: "secondary"
                        fontSize: Theme.body - 2
                    }
                    GameButton {
                        objectName: "createAccountButton"
                        width: (parent.width - parent.spacing) / 2
                        text: "Create account"
                        variant: "secondary"
                        fontSize: Theme.body - 2
                    }
                }
                GameButton {
                    objectName: "playOfflineButton"
                    width: parent.width
                    text: "Play as guest"
                    variant: "secondary"
                }
            }
        }
    }

    // ---- a new account
    ViewBase {
        id: signUpView
        objectName: "signUpView"
        anchors.fill: parent
        kind: "fade"

        Rectangle { x: -pool.sideRoom; width: parent.width + 2 * pool.sideRoom; height: parent.height; color: Qt.rgba(0.06, 0.02, 0.04, 0.82) }

        Panel {
            anchors.centerIn: parent
            width: 440
            height: 500

            Column {
                anchors.fill: parent
                anchors.margins: Theme.spacing * 2
                spacing: Theme.spacing * 1.2

                GameLabel {
                    width: parent.width
                    text: "Create account"
                    font.pixelSize: Theme.title
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                GameInput { objectName: "signUpNameField"; width: parent.width; placeholder: "Name" }
                GameInput { objectName: "signUpEmailField"; width: parent.width; placeholder: "E-mail" }
                GameInput {
                    objectName: "signUpPasswordField"
                    width: parent.width
                    placeholder: "Password"
                    password: true
                }
                GameInput {
                    objectName: "signUpConfirmPasswordField"
                    width: parent.width
                    placeholder: "Confirm password"
                    password: true
                }
                GameButton { objectName: "signUpButton"; width: parent.width; text: "Sign up" }
                GameButton {
                    objectName: "signUpBackButton"
                    width: parent.width
                    text: "Back to sign in"
                    variant: "secondary"
                }
            }
        }
    }

    // ---- home
    ViewBase {
        id: homeView
        objectName: "homeView"
        anchors.fill: parent
        kind: "fade"

        // The backdrops of the screens over the table reach as far as the table does.
        Rectangle {
            x: -pool.sideRoom
            width: parent.width + 2 * pool.sideRoom
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.09, 0.03, 0.05, 0.55) }
                GradientStop { position: 1; color: Qt.rgba(0.05, 0.01, 0.03, 0.88) }
            }
        }

        PoolBall {
            number: 8
            width: 150
            height: 150
            x: 160
            y: 150
            rotation: -12
        }
        Column {
            x: 360
            y: 118
            spacing: 6
            GameLabel {
                text: "EIGHT BALL"
                font.pixelSize: 64
                font.bold: true
                font.letterSpacing: 4
                color: Theme.goldLight
            }
            GameLabel {
                text: "Cue up, call the black, clear the table"
                color: Theme.textMuted
                font.pixelSize: Theme.body
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            spacing: Theme.spacing * 3

            GameButton { objectName: "trainingButton"; width: 230; text: "Training"; variant: "secondary" }
            GameButton { objectName: "playWithAIButton"; width: 230; text: "Play Computer" }
            GameButton { objectName: "hotseatButton"; width: 230; text: "Two Players"; variant: "secondary" }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 470
            spacing: Theme.spacing
            Rectangle {
                width: 26; height: 26; radius: 13
                anchors.verticalCenter: parent.verticalCenter
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 1; color: Theme.goldLow }
                }
                border.color: Theme.goldShade
            }
            GameLabel {
                objectName: "homeCoins"
                text: "500"
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
            }
        }
        // Shown while an account is signed in.
        GameButton {
            objectName: "logoutButton"
            x: parent.width - width - Theme.spacing * 2
            y: Theme.spacing * 2
            width: 140
            height: 44
            text: "Log out"
            variant: "secondary"
            fontSize: Theme.body - 2
        }
        GameLabel {
            objectName: "homePlayerName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 512
            text: ""
            color: Theme.textMuted
            font.pixelSize: Theme.caption + 2
        }
    }

    // ---- the match
    ViewBase {
        id: hudView
        objectName: "hudView"
        anchors.fill: parent
        kind: "fade"
        takesFocusOnPress: false

        Item {
            objectName: "profilesAndChatButtons"
            anchors.fill: parent

            PlayerPanel {
                objectName: "myPanel"
                x: 16
                y: 10
            }
            PlayerPanel {
                objectName: "otherPanel"
                x: parent.width - width - 16
                y: 10
                mirrored: true
            }
            GameLabel {
                objectName: "prizeLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                text: "20"
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
            }
            GameLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                text: "PRIZE"
                color: Theme.textMuted
                font.pixelSize: Theme.caption
            }

            Bubble { objectName: "myBubble"; x: 90; y: 104 }
            Bubble { objectName: "otherBubble"; x: parent.width - 300; y: 104 }
        }

        // The messages: who breaks and the groups above, fouls below them.
        Toast {
            objectName: "infoView"
            labelName: "infoText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
        }
        Toast {
            objectName: "errorView"
            labelName: "errorText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            warning: true
        }

        // The power bar: pull the cue down, let go to shoot.
        PowerBar {
            id: powerBar
            objectName: "powerBar"
            x: 16
            y: 130
            height: 420
        }

        // The spin marker and the way out; the elevation, the camera toggle, its ring and the chat are the
        // table's own controls, drawn in its world.
        SpinPad {
            objectName: "spinPad"
            x: parent.width - 108
            y: 130
            width: 92
            height: 92
        }
        IconButton {
            objectName: "leaveButton"
            x: parent.width - 89
            y: 497
            width: 54
            height: 54
            glyph: "back"
        }
    }

    // The kit's pause (the P key): the table stands still under it.
    Rectangle {
        objectName: "pausedBanner"
        visible: false
        anchors.fill: parent
        color: Qt.rgba(0.05, 0.02, 0.03, 0.55)
        // Nothing under it moves while the table stands still.
        MouseArea { anchors.fill: parent }
        Panel {
            anchors.centerIn: parent
            width: 300
            height: 120
            Column {
                anchors.centerIn: parent
                spacing: 6
                GameLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Paused"
                    font.pixelSize: Theme.display
                    font.bold: true
                    color: Theme.goldLight
                }
                GameLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Press P to play on"
                    color: Theme.textMuted
                    font.pixelSize: Theme.caption + 2
                }
            }
        }
    }

    PopupView {
        objectName: "popup"
    }

    // The pool loader has no caption.
    LoaderOverlay {
        objectName: "loaderScreen"
        captionName: "poolLoaderText"
    }
    LoaderOverlay {
        objectName: "loaderScreenTransparent"
        captionName: "poolLoaderTextTransparent"
        transparent: true
    }

    // The kit's on-screen debug text; empty unless a diagnostic writes to it.
    GameLabel {
        objectName: "debugText"
        x: Theme.spacing
        y: Theme.spacing
        width: 420
        color: Theme.textMuted
        font.pixelSize: Theme.caption
        wrapMode: Text.Wrap
        enabled: false
    }

    // ---- the end of a match
    ViewBase {
        id: winningView
        objectName: "winningView"
        anchors.fill: parent
        kind: "pop"

        Rectangle { x: -pool.sideRoom; width: parent.width + 2 * pool.sideRoom; height: parent.height; color: Qt.rgba(0.05, 0.02, 0.03, 0.7) }
        Panel {
            anchors.centerIn: parent
            width: 460
            height: verdict.implicitHeight + verdict.anchors.margins * 2 + padding * 2
            Column {
                id: verdict
                anchors.fill: parent
                anchors.margins: Theme.spacing * 2
                spacing: Theme.spacing * 2
                GameLabel {
                    objectName: "winnerTitle"
                    width: parent.width
                    text: "You win!"
                    font.pixelSize: Theme.display
                    font.bold: true
                    color: Theme.goldLight
                    horizontalAlignment: Text.AlignHCenter
                }
                GameLabel {
                    objectName: "winnerCoins"
                    width: parent.width
                    text: ""
                    color: Theme.textGold
                    font.pixelSize: Theme.title
                    horizontalAlignment: Text.AlignHCenter
                }
                GameButton { objectName: "playAgainButton"; width: parent.width; text: "Play again" }
                GameButton { objectName: "menuButton"; width: parent.width; text: "Menu"; variant: "secondary" }
            }
        }
    }
}
