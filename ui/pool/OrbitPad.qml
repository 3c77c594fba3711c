import QtQuick
import "../controls"

// The 3D view's ring, held like a joystick: the farther the thumb from the middle, the faster the view turns and
// tilts. `dx`, `dz` are -1 to 1 while held and 0 when let go.
Item {
    id: pad

    property real dx: 0
    property real dz: 0
    readonly property bool held: touch.pressed
    width: 104
    height: 104

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0.1, 0.04, 0.08, 0.55)
        border.color: Theme.surfaceRim
        border.width: 2
    }
    Glyph { anchors.centerIn: parent; width: 28; height: 28; name: "plus"; color: Theme.textMuted }
    Rectangle {
        width: 34; height: 34; radius: 17
        x: pad.width / 2 + pad.dz * pad.width * 0.34 - width / 2
        y: pad.height / 2 + pad.dx * pad.height * 0.34 - height / 2
        color: Theme.gold
        border.color: Theme.goldShade
        opacity: touch.pressed ? 1 : 0.5
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        function place(mouse) {
            let x = (mouse.x - pad.width / 2) / (pad.width * 0.34);
            let y = (mouse.y - pad.height / 2) / (pad.height * 0.34);
            const l = Math.sqrt(x * x + y * y);
            if (l > 1) { x /= l; y /= l; }
            pad.dz = x;
            pad.dx = y;
        }
        onPressed: mouse => place(mouse)
        onPositionChanged: mouse => place(mouse)
        onReleased: { pad.dx = 0; pad.dz = 0; }
    }
}
