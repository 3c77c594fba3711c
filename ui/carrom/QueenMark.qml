import QtQuick
import "../controls"

// Whether a player holds the queen: the red coin lit when `checked`, a faint outline of it when not.
Item {
    id: mark

    property bool checked: false
    signal toggled()

    implicitWidth: 30
    implicitHeight: 30

    Art {
        anchors.fill: parent
        art: "carrom/pucks/queen.svg"
        opacity: mark.checked ? 1 : 0.22
        scale: mark.checked ? 1 : 0.86

        Behavior on opacity { NumberAnimation { duration: Theme.quick * 2 } }
        Behavior on scale { NumberAnimation { duration: Theme.quick * 2; easing.type: Easing.OutBack } }
    }
}
