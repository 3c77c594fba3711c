import QtQuick

// A soft shadow without an effects module: rounded rectangles, each a little larger and fainter than the last,
// stacked so their alphas add up to a falloff. Place it under the thing it belongs to, filling the same rectangle.
Item {
    id: shadow

    property real radius: Theme.radius
    // How far the shadow spreads beyond the shape, and how far it falls below it.
    property real blur: 12
    property real offsetY: 6
    property color color: Theme.shadow
    // The alpha where all layers overlap.
    property real strength: 0.55
    property int layers: 7
    // Over an opaque shape only the ring around it shows: each layer then draws that ring alone and leaves the
    // middle, which the shape covers, undrawn. A software renderer fills every blended pixel, so a panel's shadow
    // costs its outline instead of seven times its area.
    property bool hollow: false

    // Only the look goes through the model, so resizing the shape does not rebuild the layers.
    function rings() {
        const out = [];
        const alpha = strength / layers;
        for (let i = 1; i <= layers; ++i) {
            const grow = blur * i / layers;
            const tint = Qt.rgba(color.r, color.g, color.b, alpha);
            out.push({
                grow: grow,
                radius: radius + grow,
                // A hollow layer's ring runs from its edge in past the shape's edge, the offset and the shape's
                // rounded corner.
                fill: hollow ? Qt.rgba(0, 0, 0, 0) : tint,
                ring: hollow ? grow + Math.abs(offsetY) + radius : 0,
                color: tint
            });
        }
        return out;
    }

    Repeater {
        model: shadow.rings()
        Rectangle {
            required property var modelData
            anchors.fill: parent
            anchors.margins: -modelData.grow
            anchors.topMargin: -modelData.grow + shadow.offsetY
            anchors.bottomMargin: -modelData.grow - shadow.offsetY
            radius: modelData.radius
            color: modelData.fill
            border.width: Math.min(Math.min(width, height) / 2, modelData.ring)
            border.color: modelData.color
        }
    }
}
