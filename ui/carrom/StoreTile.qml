import QtQuick
import "../controls"

// One item of the store: its picture on a lit plinth, its name, the accuracy bars of a striker, and what can be
// done with it: buy (with its price, or "Select" when it is free), choose, or nothing when it is in use.
Item {
    id: tile

    // The fixed captions in the player's language, from the store's keyed labels: the game makes the tiles after
    // the labels are translated.
    property string aimCaption: "Aim"
    property string powerCaption: "Power"
    property string selectCaption: "Select"
    property string captionFont: ""

    width: 158
    height: 252

    Panel {
        anchors.fill: parent
        padding: Theme.spacing
    }
    Rectangle {
        objectName: "glow"
        visible: false
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.radius + 2
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
    }
    Rectangle {
        x: 20
        y: 16
        width: parent.width - 40
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 0.85, 0.5, 0.22) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.25) }
        }
    }
    GameImage {
        objectName: "itemImage"
        x: 30
        y: 26
        width: parent.width - 60
        height: width
    }
    Art {
        objectName: "inUseImage"
        visible: false
        x: parent.width - 44
        y: 10
        width: 32
        height: 32
        art: "ui/check.svg"
    }
    GameLabel {
        objectName: "itemName"
        y: 126
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: Theme.body
        font.bold: true
    }
    Column {
        objectName: "accuracySlider"
        visible: false
        x: 14
        y: 152
        width: parent.width - 28
        spacing: 3
        Row {
            spacing: 4
            GameLabel { width: 40; text: tile.aimCaption; fontFamily: tile.captionFont; color: Theme.textMuted; font.pixelSize: 11 }
            ProgressBar {
                objectName: "directionAccuracySlider"
                width: tile.width - 28 - 44
                height: 12
            }
        }
        Row {
            spacing: 4
            GameLabel { width: 40; text: tile.powerCaption; fontFamily: tile.captionFont; color: Theme.textMuted; font.pixelSize: 11 }
            ProgressBar {
                objectName: "forceAccuracySlider"
                width: tile.width - 28 - 44
                height: 12
                tint: "#7fd0f0"
            }
        }
    }
    GameButton {
        id: buy
        objectName: "purchaseButton"
        property bool free: false
        property alias cost: price.text
        x: 10
        y: parent.height - height - 10
        width: parent.width - 20
        height: 48
        text: free ? tile.selectCaption : ""
        fontFamily: tile.captionFont
        variant: free ? "secondary" : "primary"
        Row {
            anchors.centerIn: parent
            visible: !buy.free
            spacing: 6
            Art { width: 24; height: 24; art: "ui/coin.svg"; anchors.verticalCenter: parent.verticalCenter }
            GameLabel {
                id: price
                objectName: "itemCost"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textOnGold
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
    GameButton {
        objectName: "selectButton"
        visible: false
        x: 10
        y: parent.height - height - 10
        width: parent.width - 20
        height: 48
        variant: "secondary"
        text: tile.selectCaption
        fontFamily: tile.captionFont
    }
}
