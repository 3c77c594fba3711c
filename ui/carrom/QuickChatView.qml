import QtQuick
import "../controls"

// The quick-chat picker that rises over the match: a row of emoji keys and the canned phrases. The game writes the
// phrases into the buttons `hudPhrase0` ... and the emoji into `hudEmoji0` ..., and hears their presses; a tap on
// the dimmed board or on the cross closes it.
ViewBase {
    id: picker

    property int phraseCount: 27
    property int emojiCount: 12

    kind: "rise"
    anchors.fill: parent

    underlay: [
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.03, 0.0, 0.02, 0.55)
        },
        MouseArea {
            objectName: "quickChatBackdrop"
            anchors.fill: parent
        }
    ]

    Panel {
        id: sheet
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        height: Math.min(parent.height * 0.62, 600)
        padding: Theme.spacing * 2

        // Taps on the sheet stay on it.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -sheet.padding
        }

        GameLabel {
            id: title
            textKey: "QUICK_CHAT"
            text: "Quick Chat"
            width: parent.width
            height: 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textGold
            font.pixelSize: Theme.title
            font.bold: true
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }

        Grid {
            id: emoji
            y: title.height + Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 6
            spacing: Theme.spacing * 1.5

            Repeater {
                model: picker.emojiCount
                EmojiKey {
                    required property int index
                    objectName: "hudEmoji" + index
                    width: 60
                    height: 60
                }
            }
        }

        Panel {
            id: well
            variant: "inset"
            anchors.left: parent.left
            anchors.right: parent.right
            y: emoji.y + emoji.height + Theme.spacing * 2
            height: parent.height - y
            padding: Theme.spacing

            Flickable {
                id: phrases
                anchors.fill: parent
                clip: true
                contentHeight: grid.height
                boundsBehavior: Flickable.StopAtBounds

                Grid {
                    id: grid
                    width: phrases.width
                    columns: 2
                    spacing: Theme.spacing

                    Repeater {
                        model: picker.phraseCount
                        GameButton {
                            required property int index
                            objectName: "hudPhrase" + index
                            width: parent ? (parent.width - Theme.spacing) / 2 : 0
                            height: 52
                            variant: "secondary"
                            fontSize: Theme.body
                        }
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "quickChatClose"
        width: 48
        height: 48
        x: sheet.x + sheet.width - width * 0.8
        y: sheet.y - height * 0.3
        glyph: "close"
        variant: "danger"
    }
}
