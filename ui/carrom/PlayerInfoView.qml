import QtQuick
import "../controls"

// The player's bar at the top left: picture, name, level on its star and the bar of experience towards the next.
ViewBase {
    id: bar

    kind: "fade"
    x: Theme.spacing * 2
    y: Theme.spacing * 1.5
    width: parent.width - x - 156 - Theme.spacing * 5
    height: 72

    Item {
        id: plate
        anchors.fill: parent

        Panel {
            x: 36
            y: 8
            width: parent.width - x
            height: parent.height - 16
            padding: 0
            radius: height / 2
        }

        Avatar {
            width: 72
            height: 72
            photoName: "playerPhoto"
        }

        GameLabel {
            objectName: "playerName"
            x: 80
            y: 12
            width: parent.width - x - 44
            height: 24
            font.bold: true
            color: Theme.text
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }

        Item {
            objectName: "xpValueSlider"
            property real value: 0
            signal moved()
            x: 80
            y: 40
            width: parent.width - x - 44
            height: 16

            ProgressBar {
                anchors.fill: parent
                fill: parent.value
            }
        }

        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            Art {
                anchors.fill: parent
                art: "ui/star.svg"
            }
            GameLabel {
                objectName: "levelText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 2
                text: "1"
                font.pixelSize: Theme.caption
                font.bold: true
                color: Theme.textOnGold
            }
        }
    
        // The whole bar opens the player's profile.
        Item {
            objectName: "playerInfoButton"
            signal clicked()
            anchors.fill: parent
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicked()
            }
            Accessible.role: Accessible.Button
            Accessible.name: "profile"
            Accessible.onPressAction: clicked()
        }
    }
}
