import QtQuick
import "../controls"

// One figure of the profile: the number large, what it counts under it, in a sunken well.
Item {
    id: tile

    property alias valueName: figure.objectName
    property string caption: ""
    property alias captionKey: label.textKey
    property string value: "0"

    height: 84

    Panel {
        anchors.fill: parent
        variant: "inset"
        padding: 0
    }
    GameLabel {
        id: figure
        y: 10
        width: parent.width
        height: 34
        horizontalAlignment: Text.AlignHCenter
        text: tile.value
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.textGold
    }
    GameLabel {
        id: label
        objectName: figure.objectName + "Caption"
        y: 50
        x: Theme.spacing
        width: parent.width - 2 * x
        height: 22
        horizontalAlignment: Text.AlignHCenter
        text: tile.caption
        font.pixelSize: Theme.caption
        color: Theme.textMuted
    }
}
