import QtQuick
import "../controls"

// A tab of a screen: gold while it is the one shown. A tap raises `toggled()`; the game sets `checked`.
Item {
    id: tab

    property string text: ""
    property alias captionKey: caption.textKey
    property bool checked: false
    readonly property bool pressed: touch.pressed && touch.containsMouse

    signal toggled()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: tab.checked ? Theme.gold : Theme.inset
        border.color: tab.checked ? Theme.goldShade : Theme.surfaceRimDark
        border.width: 2
        opacity: tab.pressed ? 0.8 : 1
    }
    GameLabel {
        id: caption
        anchors.fill: parent
        text: tab.text
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        color: tab.checked ? Theme.textOnGold : Theme.textMuted
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: tab.toggled()
    }
    Accessible.role: Accessible.PageTab
    Accessible.name: text
}
