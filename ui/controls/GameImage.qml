import QtQuick
import QtQuick.Shapes

// A picture of the game's art. `source` is a URL (the platform resolves the game's asset paths); it is rasterized
// at its shown size times Theme.pixelScale, so SVG stays sharp. Give it a size: it has no natural one, since the
// raster size follows the shown size.
//
// `tint` multiplies the picture's colours and alpha, white leaving it as drawn. `fill` (0..1) shows part of it: with
// fillMethod "horizontal" the picture shows from its leading edge (the right one in a mirrored layout) for that
// share of its width, for bars; with "radial" the picture stays whole and a ring is drawn over it from twelve
// o'clock clockwise in the tint's colour, for turn timers and rings.
Item {
    id: image

    property url source: ""
    property real fill: 1
    property color tint: "white"
    property string fillMethod: "none"
    property int fillMode: Image.PreserveAspectFit
    // The ring's thickness as a share of the diameter, and the colour of the part not yet filled.
    property real ringWidth: 0.12
    property color ringTrack: "transparent"
    readonly property alias status: picture.status
    readonly property alias paintedWidth: picture.paintedWidth
    readonly property alias paintedHeight: picture.paintedHeight

    readonly property real clampedFill: Math.max(0, Math.min(1, fill))
    readonly property bool tinted: fillMethod !== "radial" && (tint.r < 0.999 || tint.g < 0.999 || tint.b < 0.999)

    // The horizontal cut. A clipping item rather than a mask, which the software renderer would not draw.
    Item {
        id: window
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: image.fillMethod === "horizontal" ? image.width * image.clampedFill : image.width
        clip: image.fillMethod === "horizontal"

        Item {
            id: stage
            anchors.left: parent.left
            anchors.top: parent.top
            width: image.width
            height: image.height
            opacity: image.tint.a

            Image {
                id: picture
                anchors.fill: parent
                visible: !image.tinted
                source: image.source
                fillMode: image.fillMode
                sourceSize.width: image.width * Theme.pixelScale
                sourceSize.height: image.height * Theme.pixelScale
                smooth: true
                mipmap: true
            }

            // Multiplied colour: paint the picture, multiply it by the tint, then keep only where the picture was.
            // The canvas is drawn at raster size and shrunk. It can only load the art at the art's own size, which
            // is why the art is drawn large (128 pixels and up).
            Canvas {
                id: tintedPicture
                width: parent.width * Theme.pixelScale
                height: parent.height * Theme.pixelScale
                scale: 1 / Theme.pixelScale
                transformOrigin: Item.TopLeft
                visible: image.tinted

                property string held: ""
                readonly property string wanted: image.tinted ? String(image.source) : ""
                readonly property var inputs: [picture.paintedWidth, picture.paintedHeight, image.tint.r, image.tint.g,
                                               image.tint.b, width, height]

                onWantedChanged: {
                    if (held !== "")
                        unloadImage(held);
                    held = wanted;
                    if (held !== "")
                        loadImage(held);
                    requestPaint();
                }
                onImageLoaded: requestPaint()
                onInputsChanged: requestPaint()

                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    if (held === "" || !isImageLoaded(held))
                        return;
                    const w = picture.paintedWidth * Theme.pixelScale;
                    const h = picture.paintedHeight * Theme.pixelScale;
                    const x = (width - w) / 2;
                    const y = (height - h) / 2;
                    ctx.drawImage(held, x, y, w, h);
                    ctx.globalCompositeOperation = "qt-multiply";
                    ctx.fillStyle = Qt.rgba(image.tint.r, image.tint.g, image.tint.b, 1);
                    ctx.fillRect(x, y, w, h);
                    ctx.globalCompositeOperation = "destination-in";
                    ctx.drawImage(held, x, y, w, h);
                }
            }
        }
    }

    SmoothShape {
        id: ring
        anchors.centerIn: parent
        readonly property real diameter: Math.min(image.width, image.height)
        readonly property real thickness: diameter * image.ringWidth
        width: diameter
        height: diameter
        visible: image.fillMethod === "radial"

        ShapePath {
            strokeColor: image.ringTrack
            strokeWidth: ring.thickness
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.diameter / 2
                centerY: ring.diameter / 2
                radiusX: (ring.diameter - ring.thickness) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: image.clampedFill > 0 ? Qt.rgba(image.tint.r, image.tint.g, image.tint.b, 1) : "transparent"
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: image.clampedFill < 1 ? ShapePath.RoundCap : ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.diameter / 2
                centerY: ring.diameter / 2
                radiusX: (ring.diameter - ring.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * image.clampedFill
            }
        }
    }
}
