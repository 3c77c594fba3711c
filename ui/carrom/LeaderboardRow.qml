import QtQuick
import "../controls"

// One row of a tournament's leaderboard: the place (a medal for the first three, a prize badge for the other prize
// places, else the number), the player's picture and name, the points, a button that befriends the player (a tick
// once done) and a button for the player's card. The player's own row is lit. Kept light, since a long list scrolls through many of them.
Item {
    id: row

    property int place: 1
    property string name: ""
    property string userId: ""
    property string imageUrl: ""
    property string points: "0"
    property int prizeCount: 0
    property bool own: false
    property bool befriended: false

    signal statsTapped(string userId)
    signal friendTapped(string userId)

    height: 64

    readonly property bool medal: place >= 1 && place <= 3
    readonly property bool prizePlace: place >= 4 && place <= prizeCount

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radius
        color: row.own ? "#7a5326" : (row.place % 2 ? "#2a1220" : "#220e1a")
        border.color: row.own ? Theme.gold : "#3a2030"
        border.width: row.own ? 2 : 1
    }

    Rectangle {
        id: badge
        x: Theme.spacing * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        visible: row.medal || row.prizePlace
        color: row.place === 1 ? Theme.gold : row.place === 2 ? "#d9dde4" : row.place === 3 ? "#d08a4a" : Theme.secondary
        border.color: Qt.darker(color, 1.6)
        border.width: 2
    }
    Text {
        anchors.centerIn: badge
        text: row.place
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.bold: true
        font.pixelSize: row.place > 999 ? Theme.caption : Theme.body
        color: row.medal ? Theme.textOnGold : Theme.text
    }

    Image {
        id: face
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacing * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        source: row.imageUrl.startsWith("http://") || row.imageUrl.startsWith("https://") ? row.imageUrl
                                                                                           : "../../assets/ui/default_avatar.svg"
        sourceSize.width: 88
        sourceSize.height: 88
        fillMode: Image.PreserveAspectCrop
        asynchronous: row.imageUrl !== ""
        cache: true
    }
    Rectangle {
        anchors.fill: face
        radius: width / 2
        color: "transparent"
        border.color: Theme.surfaceRim
        border.width: 2
    }

    Text {
        anchors.left: face.right
        anchors.leftMargin: Theme.spacing * 1.5
        anchors.right: pointsText.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        // A player's name is shown as typed, whatever tags it holds.
        text: row.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: row.own
        color: Theme.text
    }

    Text {
        id: pointsText
        anchors.right: friend.visible ? friend.left : card.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        horizontalAlignment: Text.AlignRight
        text: row.points
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        color: Theme.textGold
    }

    Rectangle {
        id: friend
        objectName: "rowFriend" + row.place
        anchors.right: card.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        visible: row.userId !== "" && !row.own
        color: row.befriended ? Theme.surfaceBottom : (friendTouch.pressed ? Theme.secondaryLow : Theme.secondary)
        border.color: row.befriended ? Theme.gold : Theme.secondaryShade
        border.width: 2
        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            source: row.befriended ? "../../assets/ui/check.svg" : "../../assets/ui/friends.svg"
            sourceSize.width: 48
            sourceSize.height: 48
        }
        MouseArea {
            id: friendTouch
            anchors.fill: parent
            anchors.margins: -4
            enabled: !row.befriended
            onClicked: row.friendTapped(row.userId)
        }
    }

    Rectangle {
        id: card
        objectName: row.own ? "ownRowCard" : "rowCard" + row.place
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        visible: row.userId !== ""
        color: touch.pressed ? Theme.secondaryLow : Theme.secondary
        border.color: Theme.secondaryShade
        border.width: 2
        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            source: "../../assets/ui/profile.svg"
            sourceSize.width: 48
            sourceSize.height: 48
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            anchors.margins: -4
            onClicked: row.statsTapped(row.userId)
        }
    }
}
