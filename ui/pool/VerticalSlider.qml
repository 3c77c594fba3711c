import QtQuick
import "../controls"

// An upright slider (the cue's elevation): a groove and a gold knob; `moved()` only from the finger.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    signal moved()
    readonly property real position: to !== from ? (value - from) / (to - from) : 0

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 10
        height: parent.height
        radius: 5
        color: Theme.inset
        border.color: Theme.surfaceRimDark
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36; height: 36; radius: 18
        y: (slider.height - height) * (1 - slider.position)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldLow }
        }
        border.color: Theme.goldShade
        GameLabel {
            anchors.centerIn: parent
            text: Math.round(slider.value) + "°"
            color: Theme.textOnGold
            font.pixelSize: 12
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        function place(mouse) {
            const share = 1 - Math.max(0, Math.min(1, (mouse.y - 18) / (slider.height - 36)));
            slider.value = slider.from + share * (slider.to - slider.from);
            slider.moved();
        }
        onPressed: mouse => place(mouse)
        onPositionChanged: mouse => place(mouse)
    }
}
