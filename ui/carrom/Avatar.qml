import QtQuick
import "../controls"

// A player's round picture in a bezel. The game sets the photo (`playerAvatar`); while it has none, or an empty
// one, the default face shows through. The photo is square: the bezel covers its corners, so it reads as round.
// `timerName` and `watchName` name the two turn rings laid over the bezel (the player's own turn, and a turn
// watched from the other phone); without names there are none.
Item {
    id: avatar

    property string photoName: "playerAvatar"
    property string timerName: ""
    property string watchName: ""
    property alias photo: photo
    readonly property real face: width * 0.707

    Shadow {
        anchors.fill: parent
        radius: width / 2
        blur: 8
        offsetY: 4
        strength: 0.55
    }

    Art {
        anchors.centerIn: parent
        width: avatar.face
        height: width
        art: "ui/default_avatar.svg"
    }

    Image {
        id: photo
        objectName: avatar.photoName
        anchors.centerIn: parent
        width: avatar.face
        height: width
        sourceSize.width: width * Theme.pixelScale
        sourceSize.height: height * Theme.pixelScale
        fillMode: Image.PreserveAspectCrop
        smooth: true
        mipmap: true
    }

    // The bezel: dark wood with a gold lip inside and out. It and the turn rings lie over whatever a screen puts in
    // the photo's place, such as the search's strip of faces, so that shows round too.
    TimerRing {
        anchors.fill: parent
        z: 1
        fill: 0
        track: Theme.surfaceRimDark
        thickness: (1 - 0.707) / 2 + 0.01
    }
    Rectangle {
        anchors.fill: parent
        z: 1
        radius: width / 2
        color: "transparent"
        border.color: Theme.surfaceRim
        border.width: 2
    }
    Rectangle {
        anchors.centerIn: parent
        z: 1
        width: avatar.face - 2
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Qt.rgba(1, 0.85, 0.55, 0.7)
        border.width: 1.5
    }

    TimerRing {
        objectName: avatar.timerName
        anchors.fill: parent
        z: 1
        visible: avatar.timerName !== ""
        thickness: 0.12
    }
    TimerRing {
        objectName: avatar.watchName
        anchors.fill: parent
        z: 1
        visible: avatar.watchName !== ""
        thickness: 0.12
    }
}
