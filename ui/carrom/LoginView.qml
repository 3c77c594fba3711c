import QtQuick
import "../controls"

// The way in: an e-mail and password, the social accounts, the guest account of this device and offline play. The
// back button shows only while an account is in play to go back to.
ViewBase {
    id: login

    kind: "fade"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Qt.rgba(0.06, 0.02, 0.04, 0.72) }

    IconButton {
        objectName: "loginBackButton"
        x: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    Art {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        // The logo and the form sit a little above the middle, so a taller phone does not leave them at the top.
        y: Math.max(parent.height * 0.04, 24, (parent.height - height - card.anchors.topMargin - card.height) * 0.4)
        width: 220
        height: width * 440 / 600
        art: "ui/logo.svg"
    }

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.spacing * 2
        width: Math.min(parent.width - Theme.spacing * 6, 460)
        height: form.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        Column {
            id: form
            width: parent.width
            spacing: Theme.spacing * 1.5

            GameLabel {
                width: parent.width
                text: "Sign In"
                textKey: "SIGN_IN"
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            GameInput {
                objectName: "loginEmailField"
                width: parent.width
                placeholder: "E-mail"
                placeholderKey: "EMAIL"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                maximumLength: 254
            }
            GameInput {
                objectName: "loginPasswordField"
                width: parent.width
                placeholder: "Password"
                placeholderKey: "PASSWORD"
                password: true
                maximumLength: 128
            }
            KeyedButton { objectName: "loginButton"; width: parent.width; text: "Sign In"; captionKey: "SIGN_IN" }
            Row {
                width: parent.width
                spacing: Theme.spacing * 2
                KeyedButton {
                    objectName: "forgotPasswordButton"
                    width: (parent.width - parent.spacing) / 2
                    height: 48
                    variant: "secondary"
                    fontSize: Theme.body - 2
                    text: "Forgot password?"
                    captionKey: "FORGOT_PASSWORD"
                }
                KeyedButton {
                    objectName: "showSignUpButton"
                    width: (parent.width - parent.spacing) / 2
                    height: 48
                    variant: "secondary"
                    fontSize: Theme.body - 2
                    text: "Create account"
                    captionKey: "CREATE_ACCOUNT"
                }
            }

            // "or", between two gold rules.
            Row {
                width: parent.width
                height: 24
                spacing: Theme.spacing
                Rectangle { width: (parent.width - orLabel.width) / 2 - parent.spacing; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Qt.rgba(0.98, 0.76, 0.24, 0.4) }
                GameLabel { id: orLabel; text: "or"; textKey: "OR"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                Rectangle { width: (parent.width - orLabel.width) / 2 - parent.spacing; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Qt.rgba(0.98, 0.76, 0.24, 0.4) }
            }

            Row {
                width: parent.width
                spacing: Theme.spacing * 2
                GameButton {
                    objectName: "googleLoginButton"
                    width: (parent.width - parent.spacing) / 2
                    variant: "secondary"
                    text: "Google"
                }
                GameButton {
                    objectName: "facebookLoginButton"
                    width: (parent.width - parent.spacing) / 2
                    variant: "secondary"
                    text: "Facebook"
                }
            }
            Row {
                width: parent.width
                spacing: Theme.spacing * 2
                GameButton {
                    objectName: "playGamesLoginButton"
                    width: (parent.width - parent.spacing) / 2
                    variant: "secondary"
                    text: "Play Games"
                }
                KeyedButton {
                    objectName: "guestLoginButton"
                    width: (parent.width - parent.spacing) / 2
                    variant: "secondary"
                    text: "Play as Guest"
                    captionKey: "PLAY_AS_GUEST"
                }
            }
            KeyedButton {
                objectName: "loginPlayOfflineButton"
                width: parent.width
                height: 48
                variant: "secondary"
                fontSize: Theme.body - 2
                text: "Play Offline"
                captionKey: "PLAY_OFFLINE"
            }
        }
    }
}
