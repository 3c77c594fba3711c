import QtQuick
import "../controls"

// The store: two tabs of tiles, puck designs and strikers, three to a row; under them the coin packs, paid through
// the phone's store. The tile template is hidden; the game copies it into each tab's grid.
ViewBase {
    id: store

    kind: "slide"
    anchors.fill: parent

    ScreenHeader {
        id: header
        width: parent.width
        y: Theme.spacing
        backName: "storeBack"
        title: "Store"
        titleKey: "STORE"
    }

    component Tab: KeyedButton {
        property bool checked: false
        height: 52
        variant: checked ? "primary" : "secondary"
        fontSize: Theme.body
    }

    Row {
        id: tabs
        anchors.top: header.bottom
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing * 2
        Tab {
            objectName: "pucksTab"
            width: 200
            text: "Pucks"
            captionKey: "PUCKS"
            checked: true
        }
        Tab {
            objectName: "strikersTab"
            width: 200
            text: "Strikers"
            captionKey: "STRIKERS"
        }
    }

    Panel {
        id: well
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.spacing * 2
        anchors.bottom: packs.top
        anchors.bottomMargin: Theme.spacing * 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        variant: "inset"
        padding: Theme.spacing

        Flickable {
            id: pucksTab
            objectName: "pucksList"
            anchors.fill: parent
            contentHeight: pucksGrid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: pucksGrid
                objectName: "pucksParent"
                readonly property string aimCaption: aimLabel.text
                readonly property string powerCaption: powerLabel.text
                readonly property string selectCaption: selectLabel.text
                readonly property string captionFont: aimLabel.fontFamily
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: Theme.spacing
            }
        }
        Flickable {
            objectName: "strikersList"
            visible: false
            anchors.fill: parent
            contentHeight: strikersGrid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: strikersGrid
                objectName: "strikersParent"
                readonly property string aimCaption: aimLabel.text
                readonly property string powerCaption: powerLabel.text
                readonly property string selectCaption: selectLabel.text
                readonly property string captionFont: aimLabel.fontFamily
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: Theme.spacing
            }
        }
        GameLabel {
            anchors.centerIn: parent
            width: parent.width - Theme.spacing * 4
            visible: (pucksTab.visible ? pucksGrid : strikersGrid).children.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "The store opens when you are online."
            textKey: "STORE_OPENS_ONLINE"
            color: Theme.textMuted
            font.pixelSize: Theme.body
        }
    }

    // The tile the game copies into the grids.
    property Component tileTemplate: Component {
        StoreTile {
            id: tile
            // The game makes the tiles in the store's grids, which hold the captions.
            readonly property var captions: tile.parent
            aimCaption: captions ? captions.aimCaption : "Aim"
            powerCaption: captions ? captions.powerCaption : "Power"
            selectCaption: captions ? captions.selectCaption : "Select"
            captionFont: captions ? captions.captionFont : ""
        }
    }
    GameLabel { id: aimLabel; visible: false; text: "Aim"; textKey: "AIM" }
    GameLabel { id: powerLabel; visible: false; text: "Power"; textKey: "POWER" }
    GameLabel { id: selectLabel; visible: false; text: "Select"; textKey: "SELECT" }
    Component.onCompleted: tileTemplate.objectName = "storeTileTemplate"

    Column {
        id: packs
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 3
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Coin packs"
            textKey: "COIN_PACKS"
            color: Theme.textGold
            font.pixelSize: Theme.body
            font.bold: true
        }
        Row {
            spacing: Theme.spacing
            Repeater {
                model: ["1,000", "5,000", "12,000", "30,000"]
                GameButton {
                    id: pack
                    required property int index
                    required property string modelData
                    objectName: "coinPack" + index
                    width: 118
                    height: 84
                    variant: "secondary"
                    text: ""
                    Column {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -3
                        Art {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 36
                            height: 36
                            art: "ui/coin_stack.svg"
                        }
                        GameLabel {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: pack.modelData
                            color: Theme.textGold
                            font.bold: true
                            font.pixelSize: Theme.body
                        }
                    }
                }
            }
        }
    }
}
