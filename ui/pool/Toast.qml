import QtQuick
import "../controls"

// A HUD message box: a view of the framework (the game shows and hides it) with one label, named labelName.
ViewBase {
    id: toast

    property string labelName: ""
    property bool warning: false

    kind: "pop"
    width: Math.max(320, label.implicitWidth + 64)
    height: label.implicitHeight + 30

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: toast.warning ? Qt.rgba(0.45, 0.06, 0.05, 0.9) : Qt.rgba(0.1, 0.04, 0.08, 0.88)
        border.color: toast.warning ? Theme.dangerLight : Theme.surfaceRim
        border.width: 1.5
    }
    GameLabel {
        id: label
        objectName: toast.labelName
        anchors.centerIn: parent
        text: ""
        font.pixelSize: Theme.body
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
    }
}
