import QtQuick
import "controls"

// The window's root. Each scene's view is placed in sceneHost at the scene's design width; the host's height
// follows the window, so a taller phone shape gives the screens more room instead of bars, and a wider window
// centres the design with the ground on both sides.
Item {
    id: root

    property size designSize: Qt.size(540, 960)

    Rectangle {
        objectName: "windowGround"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#241016" }
            GradientStop { position: 1; color: "#12080b" }
        }
    }

    // Pictures are rasterized for the pixels the scene is shown at, in half steps so a resize re-draws them rarely.
    Binding {
        target: Theme
        property: "pixelScale"
        value: Math.max(1, Math.ceil(sceneHost.fit * Screen.devicePixelRatio * 2) / 2)
    }

    Item {
        id: sceneHost
        objectName: "sceneHost"

        readonly property real fit: Math.min(root.width / root.designSize.width,
                                             root.height / root.designSize.height)

        x: (root.width - width * fit) / 2
        width: root.designSize.width
        height: Math.max(root.designSize.height, root.height / fit)
        scale: fit
        transformOrigin: Item.TopLeft
    }
}
