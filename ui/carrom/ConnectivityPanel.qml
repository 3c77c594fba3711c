import QtQuick
import "../controls"

// The developer's connectivity panel: what the connectivity watcher says, one reading a button, and its status
// messages as they come. Hidden unless the settings ask for it; its close button puts it away.
Item {
    id: panel

    anchors.fill: parent
    visible: false

    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.01, 0.03, 0.72) }

    component Reading: Row {
        property alias caption: button.text
        property alias buttonName: button.objectName
        property alias valueName: value.objectName
        width: parent.width
        spacing: Theme.spacing
        GameButton {
            id: button
            variant: "secondary"
            width: parent.width * 0.5
        }
        GameLabel {
            id: value
            width: parent.width * 0.5 - Theme.spacing
            height: button.height
            verticalAlignment: Text.AlignVCenter
            color: Theme.textGold
            font.pixelSize: Theme.body
            elide: Text.ElideRight
        }
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - Theme.spacing * 6, 440)
        height: column.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        IconButton {
            objectName: "connectivityPanelClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.spacing * 2
            width: 48
            height: 48
        }

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing * 1.5

            GameLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Connectivity"
                color: Theme.text
                font.pixelSize: Theme.title
                font.bold: true
            }
            Reading { caption: "Online"; buttonName: "checkInternetButton"; valueName: "isConnectedText" }
            Reading { caption: "Network"; buttonName: "networkTypeButton"; valueName: "networkTypeText" }
            Reading { caption: "Connection"; buttonName: "connectionTypeButton"; valueName: "connectionTypeText" }
            Reading { caption: "Speed"; buttonName: "networkSpeedButton"; valueName: "networkSpeedText" }
            Reading { caption: "Listen"; buttonName: "authenticateButton"; valueName: "statusText" }
        }
    }
}
