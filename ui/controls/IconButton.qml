import QtQuick

// A round button that shows a picture: GameButton's face (ButtonFace), as a coin. Without an icon it draws
// one of the Glyph shapes ("close" by default), so a cross or a back arrow needs no art.
Item {
    id: button

    property url icon: ""
    property string glyph: "close"
    property string variant: "secondary"
    // Share of the diameter the picture takes.
    property real iconScale: 0.52
    readonly property bool pressed: touch.pressed && touch.containsMouse

    signal clicked()

    readonly property real depth: 4
    readonly property var colours: Theme.faces(variant, enabled)
    readonly property real diameter: Math.min(width, height)

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    ButtonFace {
        id: coin
        width: button.diameter
        height: button.diameter
        anchors.centerIn: parent
        round: true
        pressed: button.pressed
        colours: button.colours
        depth: button.depth
        shadowBlur: 7
        shadowOffset: 4
        pressedShadowBlur: 3

        Image {
            id: picture
            anchors.centerIn: parent
            width: parent.width * button.iconScale
            height: width
            source: button.icon
            sourceSize.width: width * Theme.pixelScale
            sourceSize.height: height * Theme.pixelScale
            fillMode: Image.PreserveAspectFit
            smooth: true
            opacity: button.enabled ? 1 : 0.5
        }

        Glyph {
            anchors.centerIn: parent
            visible: picture.status === Image.Null
            width: parent.width * button.iconScale * 0.9
            height: width
            name: button.glyph
            color: !button.enabled ? Theme.disabledText
                   : button.variant === "primary" ? Theme.textOnGold : Theme.text
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        // Pressing a button ends the typing in a field, as on a phone, so the field reports its text first.
        onPressed: button.forceActiveFocus()
        onClicked: button.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: glyph
    Accessible.onPressAction: button.clicked()
}
