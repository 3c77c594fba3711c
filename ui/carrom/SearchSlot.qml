import QtQuick
import "../controls"

// One player on the search screen: the picture (or, while an opponent is being looked for, a strip of faces that
// runs through the frame), the name, the level and the stake. The names inside are the game's: playerAvatar,
// scrollAvatarParent, content, avatar0 to avatar2, playerName, playerLevel, betAmount.
Item {
    id: slot

    property bool searching: false
    // A tournament's match is played for no stake.
    property bool staked: true
    readonly property real face: avatar.face

    width: 200
    height: 300

    Avatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        width: 152
        height: 152

        // The strip of faces, in a round window the size of the photo.
        Item {
            objectName: "scrollAvatarParent"
            visible: slot.searching
            anchors.centerIn: parent
            width: avatar.face
            height: avatar.face
            clip: true

            Column {
                objectName: "content"
                width: parent.width
                Art { objectName: "avatar0"; width: slot.face; height: slot.face }
                Art { objectName: "avatar1"; width: slot.face; height: slot.face }
                Art { objectName: "avatar2"; width: slot.face; height: slot.face }
            }
        }
    }

    GameLabel {
        objectName: "playerName"
        y: avatar.height + Theme.spacing * 1.5
        width: parent.width
        height: 30
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.body + 2
        font.bold: true
        color: Theme.text
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height + Theme.spacing * 1.5 + 32
        spacing: Theme.spacing / 2
        GameLabel {
            textKey: "LEVEL"
            text: "Level"
            color: Theme.textMuted
            font.pixelSize: Theme.caption
        }
        GameLabel {
            objectName: "playerLevel"
            text: "1"
            color: Theme.textMuted
            font.pixelSize: Theme.caption
            font.bold: true
        }
    }

    // The stake on a pill.
    Item {
        id: stake
        visible: slot.staked
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height + Theme.spacing * 1.5 + 62
        width: 140
        height: 44

        Panel {
            anchors.fill: parent
            anchors.leftMargin: 18
            padding: 0
            radius: height / 2
            variant: "inset"
        }
        Art {
            width: 44
            height: 44
            art: "ui/coin.svg"
        }
        GameLabel {
            objectName: "betAmount"
            anchors.left: parent.left
            anchors.leftMargin: 52
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 1.5
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            color: Theme.textGold
        }
    }
}
