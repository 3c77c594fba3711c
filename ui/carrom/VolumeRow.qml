import QtQuick
import "../controls"

// One volume of the settings: its picture, its name and the slider the game reads and sets.
Item {
    id: row

    property alias sliderName: slider.objectName
    property string caption: ""
    property alias captionKey: name.textKey
    property string icon: ""

    height: 56

    Art {
        id: picture
        width: 30
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        art: row.icon
    }
    GameLabel {
        id: name
        objectName: row.sliderName + "Caption"
        anchors.left: picture.right
        anchors.leftMargin: Theme.spacing
        width: 140
        height: parent.height
        text: row.caption
    }
    GameSlider {
        id: slider
        anchors.left: name.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: 1
    }
}
