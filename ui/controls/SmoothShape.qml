import QtQuick
import QtQuick.Shapes

// A Shape with smooth edges on every renderer. The hardware path has no edge smoothing of its own, so the shape is
// drawn into a multisampled layer, at the size Theme.pixelScale asks for so that it stays sharp when scaled up.
Shape {
    layer.enabled: visible
    layer.samples: 4
    layer.smooth: true
    layer.textureSize.width: width * Theme.pixelScale
    layer.textureSize.height: height * Theme.pixelScale
}
