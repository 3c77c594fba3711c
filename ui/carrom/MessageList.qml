import QtQuick
import "../controls"

// The support conversation's bubbles, index 0 the newest at the bottom. The game sets the messages (`setMessages`,
// JSON text of {isMe, message, divider}: the unread divider sits above the message that has it), where to look
// (`positionAt`) and the player's picture beside the player's own bubbles (`myPicture`; empty, the default face).
Item {
    id: list

    // The mark's caption, translated here once: the rows come and go as they scroll.
    GameLabel { id: unreadLabel; visible: false; text: "Unread"; textKey: "UNREAD" }

    readonly property alias count: messages.count
    property string myPicture: ""
    readonly property real pictureSize: 36

    function setMessages(text) {
        const entries = JSON.parse(text);
        messages.clear();
        messages.append(entries);
    }

    function positionAt(index) {
        if (index >= 0 && index < messages.count)
            view.positionViewAtIndex(index, ListView.Contain);
    }

    ListModel {
        id: messages
    }

    ListView {
        id: view
        readonly property string myPicture: list.myPicture
        readonly property real pictureSize: list.pictureSize
        anchors.fill: parent
        clip: true
        model: messages
        verticalLayoutDirection: ListView.BottomToTop
        // The unread mark's caption, for the rows.
        readonly property string unreadCaption: unreadLabel.text
        readonly property string captionFont: unreadLabel.fontFamily
        spacing: Theme.spacing
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: entry

            required property int index
            required property bool isMe
            required property string message
            required property bool divider
            readonly property var view: ListView.view

            width: ListView.view.width
            height: bubble.height + (rule.visible ? rule.height + Theme.spacing : 0)

            // Above the oldest of the unread messages.
            Item {
                id: rule
                visible: entry.divider
                width: parent.width
                height: 24

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Theme.gold
                    opacity: 0.6
                }
                GameLabel {
                    anchors.centerIn: parent
                    width: implicitWidth + Theme.spacing * 2
                    horizontalAlignment: Text.AlignHCenter
                    text: entry.view.unreadCaption
                    fontFamily: entry.view.captionFont
                    font.pixelSize: Theme.caption
                    color: Theme.textGold
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.inset
                    }
                }
            }

            Avatar {
                id: picture
                visible: entry.isMe
                photoName: "myChatPicture"
                photo.source: entry.view.myPicture
                width: entry.view.pictureSize
                height: width
                x: entry.width - width
                anchors.bottom: bubble.bottom
            }

            Rectangle {
                id: bubble
                objectName: entry.isMe ? "MyMessageBox" : "OtherMessageBox"
                readonly property real room: entry.isMe ? entry.width - entry.view.pictureSize - Theme.spacing : entry.width
                y: rule.visible ? rule.height + Theme.spacing : 0
                x: entry.isMe ? room - width : 0
                width: Math.min(room * 0.78, text.implicitWidth + Theme.spacing * 3)
                height: text.contentHeight + Theme.spacing * 2
                radius: Theme.radius
                color: entry.isMe ? Theme.goldLow : Theme.secondary
                border.color: entry.isMe ? Theme.goldShade : Theme.secondaryShade
                border.width: 1

                Text {
                    id: text
                    x: Theme.spacing * 1.5
                    y: Theme.spacing
                    width: Math.min(bubble.room * 0.78 - Theme.spacing * 3, implicitWidth)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: entry.message
                    color: entry.isMe ? Theme.textOnGold : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    maximumLineCount: 60
                    elide: Text.ElideRight
                }
            }
        }
    }
}
