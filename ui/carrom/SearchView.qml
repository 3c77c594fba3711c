import QtQuick
import "../controls"

// Looking for an opponent, then the versus: the player on the left, the opponent on the right (faces run through
// its frame until one is found), the table's emblem above them and the prize between them. The middle shows the
// searching line (`searchingPanel`), then "VS" (`vsPanel`), then the prize the stakes flow into (`coinPanel`).
// A tournament's search has the same shape with the tournament's cup for the emblem, and no stakes or prize.
ViewBase {
    id: search

    property bool tournament: false

    kind: "slide"
    anchors.fill: parent

    // A warm burst behind the two players.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.1, 0.02, 0.06, 0.55) }
            GradientStop { position: 0.5; color: Qt.rgba(0.45, 0.12, 0.08, 0.35) }
            GradientStop { position: 1; color: Qt.rgba(0.1, 0.02, 0.06, 0.7) }
        }
    }

    IconButton {
        objectName: "backButton"
        x: Theme.spacing * 2
        y: Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    // The table's emblem, which the game shows over the one-against-one search alone.
    ViewBase {
        objectName: "themeTitleUIView"
        kind: "pop"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        width: 180
        height: 180

        Art {
            anchors.centerIn: parent
            width: parent.width * 1.15
            height: width
            art: "carrom/boards/board_shadow.svg"
        }
        Art {
            objectName: "themeTitle"
            anchors.fill: parent
            art: "carrom/boards/board_0.svg"
        }
    }

    // The tournament's emblem and name.
    Column {
        visible: search.tournament
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        spacing: Theme.spacing

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            art: "ui/tournament_cup.svg"
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "TOURNAMENT"
            text: "Tournament"
            font.pixelSize: Theme.title
            font.bold: true
            font.capitalization: Font.AllUppercase
            // Spaced letters would break the joins of a cursive script.
            font.letterSpacing: rightToLeft ? 0 : 2
            color: Theme.textGold
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
    }

    Item {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        y: parent.height * 0.38
        height: 300

        SearchSlot {
            id: me
            objectName: "searchPlayer0"
            x: parent.width * 0.25 - width / 2
            staked: !search.tournament
        }
        SearchSlot {
            id: opponent
            objectName: "searchPlayer1"
            x: parent.width * 0.75 - width / 2
            searching: true
            staked: !search.tournament
        }

        // Between the two: what is happening now.
        Item {
            objectName: "searchingPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            width: 60
            height: 60

            Row {
                anchors.centerIn: parent
                spacing: 6
                Repeater {
                    model: 3
                    Rectangle {
                        id: dot
                        required property int index
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.gold
                        SequentialAnimation on opacity {
                            running: dot.visible
                            loops: Animation.Infinite
                            PauseAnimation { duration: dot.index * 200 }
                            NumberAnimation { from: 0.2; to: 1; duration: 300 }
                            NumberAnimation { from: 1; to: 0.2; duration: 300 }
                            PauseAnimation { duration: (2 - dot.index) * 200 }
                        }
                    }
                }
            }

            GameLabel {
                objectName: "searchingText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 280
                width: search.width - Theme.spacing * 8
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.title
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }
        }

        Item {
            objectName: "vsPanel"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 100
            height: 90

            GameLabel {
                anchors.centerIn: parent
                textKey: "VS"
                text: "VS"
                font.pixelSize: 64
                font.bold: true
                font.italic: true
                color: Theme.gold
                style: Text.Outline
                styleColor: "#7a1212"
            }
        }
    }

    // The prize the two stakes flow into.
    Item {
        id: prize
        objectName: "coinPanel"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + Theme.spacing * 3
        width: 260
        height: 120

        Panel {
            anchors.fill: parent
        }
        Art {
            id: stack
            objectName: "prizeTarget"
            x: Theme.spacing * 2.5
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            art: "ui/coin_stack.svg"
        }
        Column {
            anchors.left: stack.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            GameLabel {
                textKey: "PRIZE"
                text: "Prize"
                color: Theme.textMuted
            }
            GameLabel {
                objectName: "prizeMoney"
                width: prize.width - stack.width - Theme.spacing * 7
                font.pixelSize: Theme.display
                font.bold: true
                color: Theme.textGold
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }
        }
    }

    // Where the stakes' coins are made.
    Item {
        id: fx
        objectName: "searchFxLayer"
        anchors.fill: parent
        z: 10

        property Component coin: Component {
            Art {
                width: 36
                height: 36
                opacity: 0
                art: "ui/coin.svg"
            }
        }
        Component.onCompleted: coin.objectName = "searchCoin"
    }
}
