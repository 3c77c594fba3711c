import QtQuick
import "../controls"

// The enter popup of a tournament: its title and countdown, the prize pool and the prize grid (three places a row,
// the first row larger), the rules behind "View More", and the enter button.
ViewBase {
    id: enter

    kind: "pop"
    anchors.fill: parent

    underlay: [
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.04, 0.01, 0.03, 0.72)
        },
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    ]

    Panel {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - Theme.spacing * 4, 500)
        height: Math.min(parent.height - Theme.spacing * 8, body.implicitHeight + 2 * padding + 64 + Theme.spacing * 2)
        padding: Theme.spacing * 2.5

        IconButton {
            objectName: "tournamentEnterClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.spacing * 2
            // Over the scrolling body, whose corner it overhangs.
            z: 1
            width: 48
            height: 48
            glyph: "close"
        }

        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: enterButton.visible ? enterButton.height + Theme.spacing * 2 : 0
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                width: parent.width
                spacing: Theme.spacing * 1.5

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 84
                    height: 84
                    art: "ui/tournament_cup.svg"
                }
                GameLabel {
                    objectName: "tournamentEnterTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Tournament"
                    textKey: "TOURNAMENT"
                    color: Theme.textGold
                    font.pixelSize: Theme.title
                    font.bold: true
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.5)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                    GameLabel {
                        text: "Ends in"
                        textKey: "ENDS_IN"
                        color: Theme.textMuted
                        font.pixelSize: Theme.body
                    }
                    GameLabel {
                        objectName: "enterEndTime"
                        text: "00:00:00"
                        color: Theme.text
                        font.pixelSize: Theme.body
                        font.bold: true
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                    GameLabel {
                        text: "Prize pool"
                        textKey: "PRIZE_POOL"
                        color: Theme.textMuted
                        font.pixelSize: Theme.body
                    }
                    GameLabel {
                        objectName: "TotalPricePool"
                        text: ""
                        color: Theme.textGold
                        font.pixelSize: Theme.body
                        font.bold: true
                    }
                }

                // The prizes, from the game's list.
                Grid {
                    id: grid
                    objectName: "prizeGrid"
                    property string prizes: "[]"
                    readonly property var cells: {
                        try {
                            return JSON.parse(prizes);
                        } catch (error) {
                            return [];
                        }
                    }
                    width: parent.width
                    columns: 3
                    spacing: Theme.spacing
                    Repeater {
                        model: grid.cells
                        PrizeCell {
                            required property var modelData
                            // A cell on its way out of a rebuilt grid has no parent for a moment.
                            width: parent ? (parent.width - 2 * Theme.spacing) / 3 : 0
                            rank: modelData.rank
                            prize: modelData.prize
                            place: modelData.place
                            currency: modelData.currency
                        }
                    }
                }

                GameButton {
                    objectName: "viewMoreButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 48
                    variant: "secondary"
                    text: viewMore.text
                    GameLabel {
                        id: viewMore
                        objectName: "viewMoretxt"
                        visible: false
                        text: "View More"
                        textKey: "VIEW_MORE"
                    }
                }
                Panel {
                    objectName: "ruleGameObject"
                    visible: false
                    variant: "inset"
                    width: parent.width
                    height: rules.implicitHeight + 2 * padding
                    GameLabel {
                        id: rules
                        objectName: "ruleText"
                        // The rules' link: the game opens it.
                        property string activatedLink: ""
                        signal linkClicked()
                        onLinkActivated: link => {
                            activatedLink = link;
                            linkClicked();
                        }
                        width: parent.width
                        textFormat: 1
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: Theme.caption + 1
                    }
                }
            }
        }

        // Below the scrolling part, so that it stays in reach however long the rules are.
        KeyedButton {
            id: enterButton
            objectName: "entertournamentBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Math.min(parent.width, 320)
            height: 64
            fontSize: Theme.title
            text: "Enter"
            captionKey: "ENTER_TOURNAMENT"
            iconSource: "../../assets/ui/play.svg"
        }
    }
}
