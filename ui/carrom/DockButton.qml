import QtQuick
import "../controls"

// A round button of the home screen's dock with its caption under it. The button is what the game presses; the
// caption is a fixed label in the player's language.
Item {
    id: dock

    property alias icon: button.icon
    property alias variant: button.variant
    property string caption: ""
    property alias captionKey: label.textKey

    signal clicked()

    width: 76
    height: 88

    IconButton {
        id: button
        objectName: dock.objectName + "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 60
        height: 60
        iconScale: 0.58
        onClicked: dock.clicked()
    }
    GameLabel {
        id: label
        objectName: dock.objectName + "Caption"
        anchors.top: button.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 22
        horizontalAlignment: Text.AlignHCenter
        text: dock.caption
        font.pixelSize: Theme.caption
        // A longer word in another language shrinks a little rather than lose its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption - 4
        font.bold: true
        color: Theme.text
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.6)
    }

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: dock.clicked()
}
