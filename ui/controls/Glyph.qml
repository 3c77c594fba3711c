import QtQuick
import QtQuick.Shapes

// Small line icons drawn as paths, so the controls need no picture files: "close", "back", "forward", "plus",
// "minus", "check", "menu". Drawn in a 24-unit box and scaled, so they are sharp at any size.
Item {
    id: glyph

    property string name: "close"
    property color color: Theme.text
    // Line weight in the 24-unit box.
    property real weight: 3.2

    readonly property var paths: ({
        close: "M 6 6 L 18 18 M 18 6 L 6 18",
        back: "M 15 4.5 L 7.5 12 L 15 19.5",
        forward: "M 9 4.5 L 16.5 12 L 9 19.5",
        plus: "M 12 5 L 12 19 M 5 12 L 19 12",
        minus: "M 5 12 L 19 12",
        check: "M 5 12.5 L 10 17.5 L 19 7",
        menu: "M 5 7 L 19 7 M 5 12 L 19 12 M 5 17 L 19 17"
    })

    implicitWidth: 24
    implicitHeight: 24

    SmoothShape {
        width: 24
        height: 24
        scale: Math.min(glyph.width, glyph.height) / 24
        transformOrigin: Item.TopLeft
        x: (glyph.width - 24 * scale) / 2
        y: (glyph.height - 24 * scale) / 2
        // The layer is drawn at the scaled size, not the 24-unit one.
        layer.textureSize.width: 24 * scale * Theme.pixelScale
        layer.textureSize.height: 24 * scale * Theme.pixelScale

        ShapePath {
            strokeColor: glyph.color
            strokeWidth: glyph.weight
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: glyph.paths[glyph.name] ?? "" }
        }
    }
}
