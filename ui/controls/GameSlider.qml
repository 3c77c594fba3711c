import QtQuick

// A horizontal slider: a gold groove and a coin to drag. `moved()` is raised only by the player's finger, after
// `value` has taken the new position; the game writing `value` raises nothing.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    // 0 for a continuous slider.
    property real stepSize: 0
    readonly property bool pressed: touch.pressed
    readonly property real position: to !== from ? (Math.max(Math.min(value, Math.max(from, to)), Math.min(from, to)) - from) / (to - from) : 0

    signal moved()

    readonly property real knobSize: 40
    readonly property real travel: width - knobSize

    implicitWidth: 280
    implicitHeight: Theme.touchMinimum

    function valueAt(x) {
        const share = Math.max(0, Math.min(1, (x - knobSize / 2) / travel));
        let v = from + share * (to - from);
        if (stepSize > 0)
            v = from + Math.round((v - from) / stepSize) * stepSize;
        return v;
    }

    // The groove, sunk into the panel.
    Rectangle {
        id: groove
        x: slider.knobSize / 2 - height / 2
        width: slider.travel + height
        height: 14
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.insetTop }
            GradientStop { position: 1; color: Theme.inset }
        }
    }

    Rectangle {
        id: filled
        x: groove.x + 2
        y: groove.y + 2
        height: groove.height - 4
        width: Math.max(height, slider.position * slider.travel + groove.height / 2)
        radius: height / 2
        visible: slider.position > 0
        gradient: Gradient {
            GradientStop { position: 0; color: slider.enabled ? Theme.goldLight : Theme.disabledLight }
            GradientStop { position: 0.6; color: slider.enabled ? Theme.gold : Theme.disabled }
            GradientStop { position: 1; color: slider.enabled ? Theme.goldLow : Theme.disabledLow }
        }
    }

    Item {
        id: knob
        width: slider.knobSize
        height: slider.knobSize
        x: slider.position * slider.travel
        anchors.verticalCenter: parent.verticalCenter
        scale: slider.pressed ? 1.1 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }

        Shadow {
            anchors.fill: parent
            radius: width / 2
            blur: 6
            offsetY: 3
            strength: 0.55
        }

        // A coin: a rim, a turned face and a ring.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: slider.enabled ? Theme.goldShade : Theme.disabledShade
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: slider.enabled ? Theme.goldLight : Theme.disabledLight }
                GradientStop { position: 1; color: slider.enabled ? Theme.goldLow : Theme.disabledLow }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            border.color: slider.enabled ? Qt.rgba(0.55, 0.29, 0.04, 0.55) : Qt.rgba(0, 0, 0, 0.3)
            border.width: 1.5
            gradient: Gradient {
                GradientStop { position: 0; color: slider.enabled ? Theme.goldLow : Theme.disabledLow }
                GradientStop { position: 1; color: slider.enabled ? Theme.goldLight : Theme.disabledLight }
            }
        }
        Rectangle {
            width: parent.width * 0.5
            height: parent.height * 0.26
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.1
            radius: height / 2
            color: Qt.rgba(1, 1, 1, slider.enabled ? 0.35 : 0.12)
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        preventStealing: true

        function follow(x) {
            const v = slider.valueAt(x);
            if (v === slider.value)
                return;
            slider.value = v;
            slider.moved();
        }

        onPressed: mouse => {
            slider.forceActiveFocus();
            follow(mouse.x);
        }
        onPositionChanged: mouse => follow(mouse.x)
    }

    Accessible.role: Accessible.Slider
}
