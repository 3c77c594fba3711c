import QtQuick

// An on/off switch. A tap flips `checked` and raises `toggled()`; the game writing `checked` raises nothing.
Item {
    id: toggle

    property bool checked: false
    readonly property bool pressed: touch.pressed && touch.containsMouse

    signal toggled()

    implicitWidth: 84
    implicitHeight: Theme.touchMinimum

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        border.color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.insetTop }
            GradientStop { position: 1; color: Theme.inset }
        }
    }

    // The lit part: green when on, fading in as the knob slides.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        opacity: toggle.checked ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0; color: toggle.enabled ? Theme.successLow : Theme.disabledLow }
            GradientStop { position: 1; color: toggle.enabled ? Theme.success : Theme.disabled }
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick * 1.5 }
        }

        Glyph {
            name: "check"
            width: 20
            height: 20
            weight: 3.6
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, toggle.enabled ? 0.9 : 0.5)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.1)
        border.width: 1
    }

    Item {
        id: knob
        readonly property real size: toggle.height - 8
        width: size
        height: size
        y: 4
        x: toggle.checked ? toggle.width - size - 4 : 4
        scale: toggle.pressed ? 0.92 : 1

        Behavior on x {
            NumberAnimation { duration: Theme.quick * 1.5; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }

        Shadow {
            anchors.fill: parent
            radius: width / 2
            blur: 5
            offsetY: 2
            strength: 0.6
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: Qt.rgba(0.3, 0.15, 0.1, 0.6)
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: toggle.enabled ? "#fffaf0" : Theme.disabledLight }
                GradientStop { position: 1; color: toggle.enabled ? "#e6cdb4" : Theme.disabled }
            }
        }
        Rectangle {
            width: parent.width * 0.56
            height: parent.height * 0.3
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.1
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onPressed: toggle.forceActiveFocus()
        onClicked: {
            toggle.checked = !toggle.checked;
            toggle.toggled();
        }
    }

    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
}
