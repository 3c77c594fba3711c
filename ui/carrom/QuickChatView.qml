import QtQuick
import "../controls"

// The quick-chat picker that rises over the match or its result: a row of emoji keys and the canned phrases. The
// game writes the phrases into the buttons `<names>Phrase0` ... and the emoji into `<names>Emoji0` ... (`hud` over
// the match, `result` over the result), and hears their presses; a tap on the dimmed screen or on the cross closes
// it. `bannerRoom` keeps the sheet above an advertisement banner.
ViewBase {
    id: picker

    property int phraseCount: 27
    property int emojiCount: 12
    property string names: "hud"
    property real bannerRoom: 0

    // The names of a row of keys: `<names><kind>0` and on.
    function keyNames(kind, count) {
        let keys = [];
        for (let i = 0; i < count; ++i)
            keys.push(names + kind + i);
        return keys;
    }

    kind: "rise"
    anchors.fill: parent

    underlay: [
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.03, 0.0, 0.02, 0.55)
        },
        MouseArea {
            objectName: picker.names === "hud" ? "quickChatBackdrop" : picker.names + "ChatBackdrop"
            anchors.fill: parent
        }
    ]

    Panel {
        id: sheet
        objectName: picker.names + "ChatSheet"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        anchors.bottomMargin: Theme.spacing + picker.bannerRoom
        height: Math.min((parent.height - picker.bannerRoom) * 0.62, 600)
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
                model: picker.keyNames("Emoji", picker.emojiCount)
                EmojiKey {
                    required property string modelData
                    objectName: modelData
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
                        model: picker.keyNames("Phrase", picker.phraseCount)
                        GameButton {
                            required property string modelData
                            objectName: modelData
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
        objectName: picker.names === "hud" ? "quickChatClose" : picker.names + "ChatClose"
        width: 48
        height: 48
        x: sheet.x + sheet.width - width * 0.8
        y: sheet.y - height * 0.3
        glyph: "close"
        variant: "danger"
    }
}
