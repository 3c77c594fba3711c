import QtQuick
import "../controls"

// The coin bar at the top right of the screens around the matches: the player's coins on a gold-rimmed pill.
ViewBase {
    id: bar

    kind: "fade"
    anchors.right: parent.right
    anchors.rightMargin: Theme.spacing * 2
    y: Theme.spacing * 2.5
    width: 156
    height: 52

    Item {
        id: pill
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            anchors.leftMargin: 20
            padding: 0
            radius: height / 2
            variant: "raised"
        }
        Art {
            width: 52
            height: 52
            anchors.verticalCenter: parent.verticalCenter
            art: "ui/coin.svg"
        }
        GameLabel {
            objectName: "playerCoins"
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: "0"
            font.bold: true
            color: Theme.textGold
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
    }
}
