import QtQuick
import "../controls"

// The support inbox: the conversation with the game's operators, newest at the bottom, older pages behind the
// see-more button at the top, a divider above the messages not yet read, and the box to write in. The list builds
// bubbles only for the messages in sight. Messages are shown as they were written.
ViewBase {
    id: inbox

    kind: "slide"
    anchors.fill: parent

    readonly property real columnWidth: Math.min(width - Theme.spacing * 4, 520)

    IconButton {
        objectName: "inboxBackButton"
        x: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing * 2
        height: 52
        text: "Support"
        textKey: "SUPPORT"
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.textGold
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }

    Panel {
        id: well
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 84
        width: inbox.columnWidth
        anchors.bottom: inputRow.top
        anchors.bottomMargin: Theme.spacing * 2
        variant: "inset"
        padding: Theme.spacing

        MessageList {
            objectName: "messageListView"
            anchors.fill: parent
            anchors.topMargin: seeMore.visible ? seeMore.height + Theme.spacing : 0
        }
        KeyedButton {
            id: seeMore
            objectName: "seeMoreButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 44
            visible: false
            variant: "secondary"
            fontSize: Theme.body
            text: "See older messages"
            captionKey: "SEE_OLDER_MESSAGES"
        }
        Column {
            objectName: "noMessagesGO"
            anchors.centerIn: parent
            width: parent.width - Theme.spacing * 4
            spacing: Theme.spacing
            visible: false

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                art: "ui/support.svg"
                opacity: 0.7
            }
            GameLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: "No messages yet."
                textKey: "NO_MESSAGES_YET"
                color: Theme.textMuted
            }
        }
    }

    Row {
        id: inputRow
        objectName: "chatInputParent"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 3
        width: inbox.columnWidth
        height: Theme.controlHeight
        spacing: Theme.spacing

        GameInput {
            objectName: "chatInput"
            width: parent.width - sendButton.width - parent.spacing
            height: parent.height
            placeholder: "Write to support"
            placeholderKey: "WRITE_TO_SUPPORT"
            maximumLength: 2000
        }
        IconButton {
            id: sendButton
            objectName: "sendButton"
            width: Theme.controlHeight
            height: Theme.controlHeight
            glyph: "forward"
            variant: "primary"
        }
    }
}
