import QtQuick

// A framed card: a soft shadow, a bronze rim with a lit top edge, and a rosewood face. Its children sit inside the
// padding. "inset" is the sunken variant for wells inside a card (lists, score boxes).
Item {
    id: panel

    default property alias content: body.data
    property real padding: Theme.spacing * 2
    property real radius: Theme.radius + 4
    property string variant: "raised"

    readonly property bool inset: variant === "inset"

    Shadow {
        anchors.fill: parent
        visible: !panel.inset
        radius: panel.radius
        blur: 18
        offsetY: 8
        strength: 0.6
        hollow: true
        layers: 4
    }

    // The rim: lit at the top, darkening down the sides. A well's rim is one pixel, drawn as a ring alone.
    Rectangle {
        anchors.fill: parent
        visible: !panel.inset
        radius: panel.radius
        border.color: Qt.rgba(0, 0, 0, 0.5)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: panel.inset ? Qt.rgba(0, 0, 0, 0.5) : Qt.lighter(Theme.surfaceRim, 1.25) }
            GradientStop { position: 0.5; color: panel.inset ? Qt.rgba(0, 0, 0, 0.3) : Theme.surfaceRim }
            GradientStop { position: 1; color: panel.inset ? Qt.rgba(1, 1, 1, 0.12) : Theme.surfaceRimDark }
        }
    }

    Rectangle {
        visible: panel.inset
        anchors.fill: parent
        radius: panel.radius
        color: "transparent"
        border.color: Qt.rgba(0, 0, 0, 0.6)
        border.width: 1
    }

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: panel.inset ? 1 : 4
        radius: panel.radius - anchors.margins
        border.color: panel.inset ? "transparent" : Qt.rgba(0.12, 0.03, 0.06, 0.8)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: panel.inset ? Theme.insetTop : Theme.surfaceTop }
            GradientStop { position: 1; color: panel.inset ? Theme.inset : Theme.surfaceBottom }
        }
    }

    // A sheen under the rim, so the face reads as a raised slab.
    Rectangle {
        visible: !panel.inset
        x: face.x + 1
        y: face.y + 1
        width: face.width - 2
        height: Math.min(face.height * 0.35, 90)
        radius: face.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 0.85, 0.7, 0.12) }
            GradientStop { position: 1; color: Qt.rgba(1, 0.85, 0.7, 0) }
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
