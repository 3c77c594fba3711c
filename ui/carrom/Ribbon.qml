import QtQuick
import QtQuick.Shapes
import "../controls"

// A gold ribbon with swallow-tailed ends and a caption: the mark of the winner.
Item {
    id: ribbon

    property alias text: caption.text
    property alias captionKey: caption.textKey

    width: Math.max(150, caption.implicitWidth + 64)
    height: 40

    Shape {
        anchors.fill: parent
        // The tails, a shade darker, behind the band.
        ShapePath {
            strokeWidth: 0
            fillColor: Theme.goldShade
            startX: 0; startY: 8
            PathLine { x: 26; y: 8 }
            PathLine { x: 26; y: ribbon.height }
            PathLine { x: 0; y: ribbon.height }
            PathLine { x: 10; y: (ribbon.height + 8) / 2 }
            PathLine { x: 0; y: 8 }
        }
        ShapePath {
            strokeWidth: 0
            fillColor: Theme.goldShade
            startX: ribbon.width; startY: 8
            PathLine { x: ribbon.width - 26; y: 8 }
            PathLine { x: ribbon.width - 26; y: ribbon.height }
            PathLine { x: ribbon.width; y: ribbon.height }
            PathLine { x: ribbon.width - 10; y: (ribbon.height + 8) / 2 }
            PathLine { x: ribbon.width; y: 8 }
        }
    }
    Rectangle {
        x: 14
        width: parent.width - 28
        height: parent.height - 6
        radius: 4
        border.color: Theme.goldShade
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 0.45; color: Theme.gold }
            GradientStop { position: 1; color: Theme.goldLow }
        }

        GameLabel {
            id: caption
            anchors.centerIn: parent
            font.pixelSize: Theme.body
            font.bold: true
            font.capitalization: Font.AllUppercase
            // Spaced letters would break the joins of a cursive script.
            font.letterSpacing: rightToLeft ? 0 : 1.5
            color: Theme.textOnGold
        }
    }
}
