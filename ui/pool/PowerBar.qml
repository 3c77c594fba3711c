import QtQuick
import "../controls"

// The power bar: a cue in a groove that the finger pulls down; letting go shoots. `value` is the pull, 0 to 1.
// `moved()` comes with every move of the finger, `released()` when it lets go.
Item {
    id: bar

    property real value: 0
    readonly property bool pressed: touch.pressed
    signal moved()
    signal released()

    width: 64

    Rectangle {
        anchors.fill: parent
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceTop }
            GradientStop { position: 1; color: Theme.surfaceBottom }
        }
        border.color: Theme.surfaceRim
        border.width: 1.5
    }
    // The filled share, hot as it grows.
    Rectangle {
        x: 10
        width: parent.width - 20
        y: 14
        height: (parent.height - 28) * bar.value
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: "#7fe06a" }
            GradientStop { position: 0.6; color: Theme.gold }
            GradientStop { position: 1; color: Theme.danger }
        }
        opacity: 0.85
    }
    // The cue, drawn with its tip at the top, following the pull; the groove hides what is pulled past it.
    Item {
        anchors.fill: parent
        anchors.margins: 10
        clip: true

    Rectangle {
        id: stick
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 + (bar.height - 28) * bar.value
        width: 12
        height: parent.height - 40
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#f3e9d6" }
            GradientStop { position: 0.04; color: "#e9c894" }
            GradientStop { position: 0.55; color: "#c08a4f" }
            GradientStop { position: 0.6; color: "#3a140c" }
            GradientStop { position: 1; color: "#170806" }
        }
        clip: true
        Rectangle { width: parent.width; height: 6; color: "#2f5fa8" }
    }
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 4
        text: Math.round(bar.value * 100) + "%"
        color: Theme.textMuted
        font.pixelSize: Theme.caption
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        property real startY: 0
        onPressed: mouse => { startY = mouse.y; bar.value = 0; bar.moved(); }
        onPositionChanged: mouse => {
            bar.value = Math.max(0, Math.min(1, (mouse.y - startY) / (bar.height - 40)));
            bar.moved();
        }
        onReleased: bar.released()
    }
}
