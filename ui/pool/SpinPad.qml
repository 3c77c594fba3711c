import QtQuick
import "../controls"

// The spin marker: a picture of the cue ball with a red dot where the tip will strike. Dragging moves the dot;
// `spinX` is side (right +), `spinY` top (+) or draw (-), both -1 to 1, and `moved()` follows each drag.
Item {
    id: pad

    property real spinX: 0
    property real spinY: 0
    signal moved()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 1; color: "#cfc7b8" }
        }
        border.color: Theme.surfaceRim
        border.width: 2
    }
    Rectangle {
        anchors.centerIn: parent
        width: 2; height: parent.height * 0.7
        color: Qt.rgba(0, 0, 0, 0.15)
    }
    Rectangle {
        anchors.centerIn: parent
        height: 2; width: parent.width * 0.7
        color: Qt.rgba(0, 0, 0, 0.15)
    }
    Rectangle {
        width: 18; height: 18; radius: 9
        color: "#e02b2b"
        border.color: "#7a0c0c"
        x: pad.width / 2 + pad.spinX * pad.width * 0.36 - width / 2
        y: pad.height / 2 - pad.spinY * pad.height * 0.36 - height / 2
    }
    MouseArea {
        anchors.fill: parent
        function place(mouse) {
            let x = (mouse.x - pad.width / 2) / (pad.width * 0.36);
            let y = -(mouse.y - pad.height / 2) / (pad.height * 0.36);
            const l = Math.sqrt(x * x + y * y);
            if (l > 1) { x /= l; y /= l; }
            pad.spinX = x;
            pad.spinY = y;
            pad.moved();
        }
        onPressed: mouse => place(mouse)
        onPositionChanged: mouse => place(mouse)
        onDoubleClicked: { pad.spinX = 0; pad.spinY = 0; pad.moved(); }
    }
}
