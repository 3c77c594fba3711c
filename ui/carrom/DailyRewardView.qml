import QtQuick
import "../controls"

// The daily reward: six days, each a tile with its prize; today's tile, when there is one to take, has a claim
// button, and the days already taken are ticked.
ViewBase {
    id: reward

    kind: "pop"
    anchors.fill: parent

    underlay: [
        Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.01, 0.03, 0.74) },
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }
    ]

    component DayTile: Item {
        id: day
        property int number: 0
        width: 138
        height: 188
        Panel {
            anchors.fill: parent
            padding: Theme.spacing
        }
        GameLabel {
            objectName: "dayText" + day.number
            y: 10
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textGold
            font.bold: true
            font.pixelSize: Theme.body
        }
        GameImage {
            objectName: "iconImg" + day.number
            x: (parent.width - width) / 2
            y: 38
            width: 64
            height: 64
        }
        GameLabel {
            objectName: "prizeText" + day.number
            y: 106
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.bold: true
            font.pixelSize: Theme.body
        }
        KeyedButton {
            objectName: "claimDay" + day.number
            visible: false
            x: 10
            y: parent.height - height - 10
            width: parent.width - 20
            height: 46
            fontSize: Theme.body
            text: "Claim"
            captionKey: "CLAIM"
        }
        Item {
            objectName: "completedDay" + day.number
            visible: false
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: Theme.radius + 2
                color: Qt.rgba(0, 0, 0, 0.45)
            }
            Art {
                anchors.centerIn: parent
                width: 56
                height: 56
                art: "ui/check.svg"
            }
        }
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - Theme.spacing * 4, 480)
        height: column.implicitHeight + 2 * padding
        padding: Theme.spacing * 2.5

        IconButton {
            objectName: "dailyRewardClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.spacing * 2
            width: 48
            height: 48
        }

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing * 2

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                art: "ui/gift.svg"
            }
            GameLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Daily Reward"
                textKey: "DAILY_REWARD"
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }
            GameLabel {
                objectName: "rewardMessage"
                text: "Your reward for today is ready. Come back tomorrow for the next one!"
                textKey: "DAILY_REWARD_READY"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.body
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: Theme.spacing
                Repeater {
                    model: 6
                    DayTile {
                        required property int index
                        number: index
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Art { width: 32; height: 32; art: "ui/coin.svg" }
                GameLabel {
                    objectName: "rewardCoins"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textGold
                    font.bold: true
                    font.pixelSize: Theme.body
                }
            }
        }
    }
}
