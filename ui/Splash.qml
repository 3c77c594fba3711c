import QtQuick
import "controls"

// The splash: the logo over the warm burst of the splash art while the first scene loads. The game fills
// `loadFillImage`. The art is 540x960; a taller window crops its sides, so the logo follows the burst's centre.
Item {
    id: splash

    // Bound rather than anchored, so that the splash has its size before its pictures ask for theirs: anchors
    // would size it only as it completes, after its pictures.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The ground under the art, should it be slow to draw.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundTop }
            GradientStop { position: 0.55; color: Theme.groundMiddle }
            GradientStop { position: 1; color: Theme.groundBottom }
        }
    }

    Image {
        id: background
        // Sized by bindings, not anchors: anchors size it only as it completes, and the art would be asked for at
        // no size and then again for each side. Bound, it is drawn once, at the size it is shown at, and read back
        // from the drawn pictures at the next start.
        width: splash.width
        height: splash.height
        source: "image://drawn/ui/splash_background.svg"
        sourceSize.width: width * Theme.pixelScale
        sourceSize.height: height * Theme.pixelScale
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }

    // Where the art's burst centres: 375 of its 960 rows, scaled as the crop scales it.
    readonly property real burstY: height * 375 / 960

    Image {
        id: logo
        width: Math.min(splash.width - Theme.spacing * 4, 500)
        height: width * 440 / 600
        x: (splash.width - width) / 2
        y: splash.burstY - height * 0.52
        source: "image://drawn/ui/logo.svg"
        sourceSize.width: width * Theme.pixelScale
        sourceSize.height: height * Theme.pixelScale
        fillMode: Image.PreserveAspectFit
        smooth: true
        // Clear in the first frame, so read beside it rather than before it.
        asynchronous: true
        opacity: 0
        scale: 0.86

        // It lands once, then breathes.
        ParallelAnimation {
            running: true
            NumberAnimation { target: logo; property: "opacity"; to: 1; duration: 450; easing.type: Easing.OutQuad }
            NumberAnimation { target: logo; property: "scale"; to: 1; duration: 700; easing.type: Easing.OutBack }
            onFinished: breathing.start()
        }
        SequentialAnimation {
            id: breathing
            loops: Animation.Infinite
            NumberAnimation { target: logo; property: "scale"; to: 1.025; duration: 1800; easing.type: Easing.InOutSine }
            NumberAnimation { target: logo; property: "scale"; to: 1; duration: 1800; easing.type: Easing.InOutSine }
        }
    }

    // The table beside the board: a small red ribbon under the wordmark. It comes in with the logo, which is clear
    // in the first frame, so it is made only once that frame is drawn: the splash's first picture waits neither for
    // its shapes nor for the first lettering.
    Loader {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.y + logo.height * 0.93
        opacity: logo.opacity
        active: false
        source: "SplashRibbon.qml"

        Connections {
            target: ribbon.active ? null : splash.Window.window
            // Soon after, not within the frame's own signal.
            function onFrameSwapped() { afterFirstFrame.start() }
        }
        Timer {
            id: afterFirstFrame
            interval: 0
            onTriggered: ribbon.active = true
        }
    }

    // The foot of the art darkens, so the bar and its caption read over the scattered men.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.32
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.1, 0.02, 0.06, 0) }
            GradientStop { position: 0.55; color: Qt.rgba(0.1, 0.02, 0.06, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0.08, 0.02, 0.05, 0.8) }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(72, splash.height * 0.1)
        spacing: Theme.spacing * 1.5

        ProgressBar {
            objectName: "loadFillImage"
            width: Math.min(splash.width - Theme.spacing * 12, 380)
        }

        GameLabel {
            objectName: "loadingCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "LOADING"
            font.pixelSize: Theme.caption
            font.letterSpacing: 1
            color: Theme.textMuted
        }
    }
}
