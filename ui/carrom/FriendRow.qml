import QtQuick
import "../controls"

// One player of a friends list: picture, name, level, and the buttons of the row's state (0 add, 1 challenge,
// 2 challenged, 3 accept, 4 decline, 5 remove), with a watch button while the player's match can be watched. Names
// are players' own and shown as they are, elided when long. The controls are named after the player's user name,
// so that each row's buttons can be told apart.
Item {
    id: row

    required property int index
    required property string id
    required property string name
    required property string userName
    required property string level
    required property int state
    required property string picture
    required property bool spectate

    // The fixed captions in the player's language. The list keeps the keyed labels, since rows come and go as
    // they scroll; the English ones serve a row on its own.
    property string levelCaption: "Level"
    property var actionCaptions: ["Add", "Challenge", "Challenged", "Accept", "Decline", "Remove"]
    property string captionFont: ""

    signal action(string action, string id)

    objectName: "friendRow_" + userName
    height: 76

    // A row coming into sight asks for its picture; the game fetches it once.
    Component.onCompleted: action("picture", id)

    Panel {
        anchors.fill: parent
        variant: "inset"
        padding: 0
        radius: Theme.radius
    }

    MouseArea {
        objectName: "profile_" + row.userName
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: buttons.left
        onClicked: row.action("profile", row.id)
    }

    Avatar {
        id: face
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        photoName: "rowPhoto"
        photo.source: row.picture
    }

    Column {
        anchors.left: face.right
        anchors.leftMargin: Theme.spacing
        anchors.right: buttons.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        GameLabel {
            width: parent.width
            height: 26
            text: row.name
            font.bold: true
        }
        GameLabel {
            width: parent.width
            height: 20
            text: row.levelCaption + " " + row.level
            fontFamily: row.captionFont
            font.pixelSize: Theme.caption
            color: Theme.textGold
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing

        IconButton {
            objectName: "spectate_" + row.userName
            visible: row.spectate
            width: 48
            height: 48
            icon: "../../assets/ui/play.svg"
            onClicked: row.action("spectate", row.id)
        }
        GameButton {
            readonly property var kinds: [
                {action: "add", variant: "primary"},
                {action: "challenge", variant: "primary"},
                {action: "", variant: "secondary"},
                {action: "accept", variant: "success"},
                {action: "decline", variant: "danger"},
                {action: "remove", variant: "danger"}
            ]
            readonly property int kindIndex: Math.max(0, Math.min(5, row.state))
            readonly property var kind: kinds[kindIndex]

            objectName: (kind.action !== "" ? kind.action : "challenged") + "_" + row.userName
            width: 150
            height: 48
            fontSize: Theme.caption + 2
            text: row.actionCaptions[kindIndex]
            fontFamily: row.captionFont
            variant: kind.variant
            enabled: kind.action !== ""
            onClicked: row.action(kind.action, row.id)
        }
    }
}
