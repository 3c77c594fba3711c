import QtQuick
import QtQuick.Layouts
import "../controls"

// What a phone's vendor kit would show (a sign-in, an advertisement, a purchase, the gallery, the share sheet),
// stood in for on the desktop by one plain dialog that says so. The platform fills the texts and up to two fields,
// and hears one `chosen` with "success", "cancel" or "failure". The backdrop takes every other touch. The dialog
// then fades out and removes itself.
ViewBase {
    id: dialog

    property string heading: ""
    property string message: ""
    property string firstLabel: ""
    property alias firstText: firstField.text
    property string secondLabel: ""
    property alias secondText: secondField.text
    property string successText: "Succeed"
    property string cancelText: "Cancel"
    property string failureText: "Fail"
    property bool answered: false

    // The choice and the two fields as they stand, so that the listener needs nothing more of the dialog.
    signal chosen(string outcome, string first, string second)

    function choose(outcome) {
        if (answered)
            return;
        answered = true;
        shown = false;
        chosen(outcome, firstText, secondText);
    }

    objectName: "standInDialog"
    kind: "pop"
    anchors.fill: parent
    z: 1000
    Component.onCompleted: shown = true
    onProgressChanged: if (answered && progress === 0) dialog.destroy()

    underlay: [
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.02, 0.0, 0.03, 0.7)
        },
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    ]

    Panel {
        id: card

        anchors.centerIn: parent
        width: Math.min(dialog.width - Theme.spacing * 6, 440)
        height: column.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.spacing * 2

            // The badge that tells this dialog from the game's own.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: badge.implicitWidth + Theme.spacing * 3
                implicitHeight: badge.implicitHeight + Theme.spacing
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.35)
                border.color: Theme.textMuted
                border.width: 1

                GameLabel {
                    id: badge
                    anchors.centerIn: parent
                    text: "Desktop stand-in"
                    color: Theme.textMuted
                    font.pixelSize: Theme.caption
                }
            }

            GameLabel {
                objectName: "standInHeading"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: dialog.heading
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
            }

            GameLabel {
                objectName: "standInMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: dialog.message
                color: Theme.text
                lineHeight: 1.15
            }

            GameLabel {
                Layout.fillWidth: true
                visible: dialog.firstLabel.length > 0
                text: dialog.firstLabel
                color: Theme.textMuted
                font.pixelSize: Theme.caption
            }
            GameInput {
                id: firstField
                objectName: "standInFirstField"
                Layout.fillWidth: true
                visible: dialog.firstLabel.length > 0
                placeholder: dialog.firstLabel
            }
            GameLabel {
                Layout.fillWidth: true
                visible: dialog.secondLabel.length > 0
                text: dialog.secondLabel
                color: Theme.textMuted
                font.pixelSize: Theme.caption
            }
            GameInput {
                id: secondField
                objectName: "standInSecondField"
                Layout.fillWidth: true
                visible: dialog.secondLabel.length > 0
                placeholder: dialog.secondLabel
            }

            GameButton {
                objectName: "standInSucceed"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                text: dialog.successText
                onClicked: dialog.choose("success")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing * 2

                GameButton {
                    objectName: "standInCancel"
                    Layout.fillWidth: true
                    variant: "secondary"
                    text: dialog.cancelText
                    onClicked: dialog.choose("cancel")
                }
                GameButton {
                    objectName: "standInFail"
                    Layout.fillWidth: true
                    variant: "danger"
                    text: dialog.failureText
                    onClicked: dialog.choose("failure")
                }
            }
        }
    }
}
