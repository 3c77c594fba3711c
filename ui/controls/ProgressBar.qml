import QtQuick

// A filling bar for waits that know how far they are: a gold pill that grows along a sunken groove, with a glint
// that sweeps it. `fill` is 0..1; a `tint` other than white recolours the pill.
Item {
    id: bar

    property real fill: 0
    property color tint: "white"

    readonly property real clampedFill: Math.max(0, Math.min(1, fill))
    readonly property bool tinted: tint.r < 0.999 || tint.g < 0.999 || tint.b < 0.999
    readonly property color light: tinted ? Qt.lighter(tint, 1.35) : Theme.goldLight
    readonly property color base: tinted ? tint : Theme.gold
    readonly property color low: tinted ? Qt.darker(tint, 1.25) : Theme.goldLow
    // The rim and the gap round the pill narrow on a thin bar, so that its pill still reads as a bar.
    readonly property real rim: Math.min(3, height / 6)
    readonly property real gap: Math.min(2, height / 10)

    implicitWidth: 360
    implicitHeight: 28

    Shadow {
        anchors.fill: parent
        radius: height / 2
        blur: 8
        offsetY: 3
        strength: 0.45
    }

    // The rim and the groove inside it.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.surfaceRim, 1.2) }
            GradientStop { position: 1; color: Theme.surfaceRimDark }
        }
    }
    Rectangle {
        id: groove
        anchors.fill: parent
        anchors.margins: bar.rim
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.insetTop }
            GradientStop { position: 1; color: Qt.lighter(Theme.inset, 1.3) }
        }
    }

    Item {
        id: pill
        x: groove.x + bar.gap
        y: groove.y + bar.gap
        height: groove.height - 2 * bar.gap
        width: height + (groove.width - 2 * bar.gap - height) * bar.clampedFill
        visible: bar.clampedFill > 0
        opacity: Math.min(1, bar.clampedFill * 20)
        clip: true

        Behavior on width {
            SmoothedAnimation { velocity: 600 }
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            border.color: Qt.rgba(0, 0, 0, 0.25)
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: bar.light }
                GradientStop { position: 0.55; color: bar.base }
                GradientStop { position: 1; color: bar.low }
            }
        }
        Rectangle {
            x: 3
            y: 1
            width: parent.width - 6
            height: parent.height * 0.42
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.38)
        }

        // The glint: a slanted band of light that runs along the pill.
        Rectangle {
            id: glint
            width: 28
            height: parent.height * 3
            y: -parent.height
            rotation: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.45) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }

            NumberAnimation on x {
                from: -60
                to: bar.width + 60
                duration: 1600
                loops: Animation.Infinite
                running: bar.visible && bar.clampedFill > 0
            }
        }
    }
}
