import QtQuick
import QtQuick.Shapes
import "controls"

// The splash's ribbon under the wordmark: a red band with notched tails folded behind it, lettered "& POOL".
Item {
    id: ribbon

    width: ribbonText.implicitWidth + 84
    height: 40

    SmoothShape {
        anchors.fill: parent
        // The tails, notched and folded behind the band.
        ShapePath {
            strokeColor: "transparent"
            fillColor: "#7a1212"
            startX: 0
            startY: 9
            PathLine { x: 32; y: 9 }
            PathLine { x: 32; y: ribbon.height + 3 }
            PathLine { x: 0; y: ribbon.height + 3 }
            PathLine { x: 11; y: ribbon.height / 2 + 6 }
            PathLine { x: 0; y: 9 }
            PathMove { x: ribbon.width; y: 9 }
            PathLine { x: ribbon.width - 32; y: 9 }
            PathLine { x: ribbon.width - 32; y: ribbon.height + 3 }
            PathLine { x: ribbon.width; y: ribbon.height + 3 }
            PathLine { x: ribbon.width - 11; y: ribbon.height / 2 + 6 }
            PathLine { x: ribbon.width; y: 9 }
        }
        // The folds' shade where the band turns under.
        ShapePath {
            strokeColor: "transparent"
            fillColor: "#4a0808"
            startX: 20
            startY: ribbon.height - 6
            PathLine { x: 32; y: ribbon.height + 3 }
            PathLine { x: 32; y: ribbon.height - 6 }
            PathMove { x: ribbon.width - 20; y: ribbon.height - 6 }
            PathLine { x: ribbon.width - 32; y: ribbon.height + 3 }
            PathLine { x: ribbon.width - 32; y: ribbon.height - 6 }
        }
        ShapePath {
            strokeColor: "#4a0808"
            strokeWidth: 1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 0
                y2: ribbon.height - 6
                GradientStop { position: 0; color: "#ff6b4f" }
                GradientStop { position: 0.5; color: "#d8322a" }
                GradientStop { position: 1; color: "#9d1a1a" }
            }
            // The hardware path skips a fill whose colour is clear, gradient or not.
            fillColor: "#d8322a"
            startX: 20
            startY: 0
            PathLine { x: ribbon.width - 20; y: 0 }
            PathLine { x: ribbon.width - 20; y: ribbon.height - 6 }
            PathLine { x: 20; y: ribbon.height - 6 }
            PathLine { x: 20; y: 0 }
        }
    }
    Text {
        id: ribbonText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3
        text: "& POOL"
        color: "#fff3e0"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        font.letterSpacing: 4
        style: Text.Raised
        styleColor: Qt.rgba(0.3, 0, 0, 0.6)
    }
}
