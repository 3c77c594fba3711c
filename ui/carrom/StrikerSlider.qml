import QtQuick
import "../controls"

// Where a player slides the striker along the baseline: a lacquered groove with the baseline's red circles at its
// ends, and the striker itself as the knob (`sliderHandle`). The value runs from -1 (the baseline's left end) to 1;
// `moved()` comes only from the finger, `grabbed()` and `letGo()` when the finger takes and leaves it. A disabled
// slider shows the other seat's striker and takes no finger.
Item {
    id: slider

    property real value: 0
    property real from: -1
    property real to: 1
    property string handleName: ""
    property string strikerArt: "carrom/strikers/striker_0.svg"
    readonly property bool pressed: touch.pressed
    readonly property real position: to !== from ? (Math.max(Math.min(value, Math.max(from, to)), Math.min(from, to)) - from) / (to - from) : 0
    readonly property real knobSize: 52
    readonly property real travel: width - knobSize
    readonly property real grooveLeft: knobSize / 2 - 10
    readonly property real grooveRight: grooveLeft + travel + 20

    signal moved()
    signal grabbed()
    signal letGo()

    implicitHeight: 60

    Rectangle {
        id: groove
        x: slider.knobSize / 2 - height / 2
        width: slider.travel + height
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        border.color: Qt.rgba(1, 0.85, 0.55, 0.35)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.insetTop }
            GradientStop { position: 1; color: Theme.inset }
        }
    }
    // The baseline's circles at the ends of the groove.
    Rectangle {
        width: 24
        height: 24
        radius: 12
        x: slider.grooveLeft - 2
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.color: "#c8251e"
        border.width: 2
    }
    Rectangle {
        width: 24
        height: 24
        radius: 12
        x: slider.grooveRight - width + 2
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.color: "#c8251e"
        border.width: 2
    }

    Item {
        id: knob
        width: slider.knobSize
        height: slider.knobSize
        x: slider.position * slider.travel
        anchors.verticalCenter: parent.verticalCenter
        scale: slider.pressed ? 1.1 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }

        Shadow {
            anchors.fill: parent
            radius: width / 2
            blur: 6
            offsetY: 4
            strength: 0.6
        }
        Art {
            objectName: slider.handleName
            anchors.fill: parent
            art: slider.strikerArt
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        preventStealing: true

        function follow(x) {
            const share = Math.max(0, Math.min(1, (x - slider.knobSize / 2) / slider.travel));
            const v = slider.from + share * (slider.to - slider.from);
            if (v === slider.value)
                return;
            slider.value = v;
            slider.moved();
        }

        onPressed: mouse => {
            slider.grabbed();
            follow(mouse.x);
        }
        onPositionChanged: mouse => follow(mouse.x)
        onReleased: slider.letGo()
        onCanceled: slider.letGo()
    }

    Accessible.role: Accessible.Slider
}
