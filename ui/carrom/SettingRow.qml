import QtQuick
import "../controls"

// A titled section of the settings screen: a small heading over a card that holds the section's controls.
Column {
    id: section

    property string title: ""
    property alias titleKey: heading.textKey
    default property alias content: body.data
    property real bodyHeight: 80

    spacing: 6

    GameLabel {
        id: heading
        objectName: "section" + section.title
        x: Theme.spacing
        width: section.width - 2 * x
        height: 24
        text: section.title
        font.pixelSize: Theme.caption
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: Theme.textMuted
    }
    Panel {
        width: section.width
        height: section.bodyHeight

        Item {
            id: body
            anchors.fill: parent
        }
    }
}
