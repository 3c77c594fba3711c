import QtQuick
import "../controls"

// A new account by e-mail: a name to be shown by, the address and the password twice.
ViewBase {
    id: signUp

    kind: "slide"
    anchors.fill: parent

    // Over the sign-in form: a ground of its own, so the two forms never show through each other.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundTop }
            GradientStop { position: 0.5; color: Theme.groundMiddle }
            GradientStop { position: 1; color: Theme.groundBottom }
        }
    }

    IconButton {
        objectName: "signUpBackButton"
        x: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - Theme.spacing * 6, 460)
        height: form.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        Column {
            id: form
            width: parent.width
            spacing: Theme.spacing * 1.5

            GameLabel {
                width: parent.width
                text: "Create Account"
                textKey: "CREATE_ACCOUNT"
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            GameInput { objectName: "signUpNameField"; width: parent.width; placeholder: "Name"; placeholderKey: "NAME"; maximumLength: 40 }
            GameInput {
                objectName: "signUpEmailField"
                width: parent.width
                placeholder: "E-mail"
                placeholderKey: "EMAIL"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                maximumLength: 254
            }
            GameInput {
                objectName: "signUpPasswordField"
                width: parent.width
                placeholder: "Password (6 characters or more)"
                placeholderKey: "PASSWORD_RULE"
                password: true
                maximumLength: 128
            }
            GameInput {
                objectName: "signUpConfirmPasswordField"
                width: parent.width
                placeholder: "Confirm password"
                placeholderKey: "CONFIRM_PASSWORD"
                password: true
                maximumLength: 128
            }
            KeyedButton { objectName: "signUpButton"; width: parent.width; text: "Register"; captionKey: "REGISTER" }
        }
    }
}
