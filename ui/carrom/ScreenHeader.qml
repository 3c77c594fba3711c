import QtQuick
import "../controls"

// The top of a screen around the game: a back button and the screen's title, centred.
Item {
    id: header

    property string title: ""
    property alias titleKey: caption.textKey
    property alias backName: back.objectName

    width: parent ? parent.width : 540
    height: 76

    IconButton {
        id: back
        x: Theme.spacing * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }
    GameLabel {
        id: caption
        objectName: back.objectName + "Title"
        anchors.centerIn: parent
        width: parent.width - 2 * 80
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        text: header.title
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.textGold
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.6)
    }
}
