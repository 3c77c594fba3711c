import QtQuick
import "../controls"

// One place of a tournament's prize grid: the medal (gold, silver, bronze, then a plain badge), the place and the
// prize with its currency.
Item {
    id: cell

    property int rank: 1
    property string prize: "0"
    property string place: ""
    property string currency: ""

    implicitHeight: rank <= 3 ? 112 : 72

    Panel {
        anchors.fill: parent
        variant: "inset"
        padding: Theme.spacing
    }
    Column {
        anchors.centerIn: parent
        spacing: 2
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: cell.rank <= 3 ? 40 : 28
            height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: cell.rank === 1 ? Theme.gold : cell.rank === 2 ? "#d9dde4" : cell.rank === 3 ? "#d08a4a" : Theme.secondary
                border.color: Qt.darker(color, 1.6)
                border.width: 2
            }
            GameLabel {
                anchors.centerIn: parent
                text: cell.rank
                font.bold: true
                font.pixelSize: Theme.body
                color: cell.rank <= 3 ? Theme.textOnGold : Theme.text
            }
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: cell.place !== ""
            text: cell.place
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.currency + " " + cell.prize
            font.pixelSize: cell.rank <= 3 ? Theme.body : Theme.caption
            font.bold: true
            color: Theme.textGold
        }
    }
}
