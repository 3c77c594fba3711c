import QtQuick
import "../controls"

// The tournament screen: its title and countdown, the player's daily limits, the play button, the rules, and the
// leaderboard. Only the rows in sight are built. The player's own row is pinned: it follows the row while that is
// in sight and waits at the bottom (the row is further down) or the top (further up) otherwise.
ViewBase {
    id: board

    kind: "slide"
    anchors.fill: parent

    ScreenHeader {
        id: header
        width: parent.width
        y: Theme.spacing
        backName: "leaderboardBack"
        title: "Tournament"
        titleKey: "TOURNAMENT"
    }

    Panel {
        id: summary
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing * 2
        height: 132
        padding: Theme.spacing * 1.5

        Art {
            objectName: "touranmentProLogo"
            width: 64
            height: 64
            art: "ui/tournament_cup.svg"
        }
        Art {
            objectName: "touranment1VS1Logo"
            visible: false
            width: 64
            height: 64
            art: "ui/trophy.svg"
        }
        Column {
            x: 76
            width: parent.width - 76 - rulesButton.width - Theme.spacing
            spacing: 4
            Row {
                spacing: Theme.spacing
                GameLabel { text: "Ends in"; textKey: "ENDS_IN"; color: Theme.textMuted; font.pixelSize: Theme.caption + 2 }
                GameLabel {
                    objectName: "leaderboardTimer"
                    text: "00:00:00"
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: Theme.caption + 2
                }
            }
            Column {
                objectName: "playableObject"
                spacing: 4
                Row {
                    spacing: Theme.spacing
                    GameLabel { text: "Games played"; textKey: "GAMES_PLAYED"; color: Theme.textMuted; font.pixelSize: Theme.caption + 2 }
                    GameLabel {
                        objectName: "dailyLimitTMP"
                        text: "0/0"
                        color: Theme.text
                        font.bold: true
                        font.pixelSize: Theme.caption + 2
                    }
                }
                Row {
                    spacing: Theme.spacing
                    GameLabel { text: "Left today"; textKey: "LEFT_TODAY"; color: Theme.textMuted; font.pixelSize: Theme.caption + 2 }
                    GameLabel {
                        objectName: "perDayLimitTMP"
                        text: "0"
                        color: Theme.text
                        font.bold: true
                        font.pixelSize: Theme.caption + 2
                    }
                }
            }
        }
        KeyedButton {
            id: rulesButton
            objectName: "tournamentRulesButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 104
            height: 48
            variant: "secondary"
            fontSize: Theme.body
            text: "Rules"
            captionKey: "RULES"
        }
        KeyedButton {
            objectName: "playTournamentMatchButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 140
            height: 54
            text: "Play"
            captionKey: "PLAY"
            iconSource: "../../assets/ui/play.svg"
        }
    }

    Panel {
        id: well
        anchors.top: summary.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing * 2
        variant: "inset"
        padding: Theme.spacing

        ListView {
            id: list
            objectName: "leaderboardList"
            anchors.fill: parent
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds

            // Set by the game: the rows as columns, each a text of pages ("\u001e" between them) of `pageRows`
            // rows ("\u001f" between them), then how many rows there are; which row is the player's, where to
            // start, and how many places win a prize. A page is split into its rows only when a row of it is built.
            property string names: ""
            property string ids: ""
            property string images: ""
            property string points: ""
            property int pageRows: 64
            property int rows: 0
            property int ownIndex: -1
            property int startIndex: 0
            property int prizeCount: 0
            property var namePages: []
            property var idPages: []
            property var imagePages: []
            property var pointPages: []
            property string requestedUser: ""
            // The players befriended from this board, parted by "\u001f".
            property string added: ""
            readonly property var addedIds: added.split("\u001f")
            readonly property real rowHeight: 64
            signal statsRequested()
            signal friendRequested()

            function cell(pages, index) {
                const page = pages[Math.floor(index / pageRows)];
                return page === undefined ? "" : page.split("\u001f")[index % pageRows] || "";
            }

            onRowsChanged: {
                const page = "\u001e";
                namePages = rows > 0 ? names.split(page) : [];
                idPages = rows > 0 ? ids.split(page) : [];
                imagePages = rows > 0 ? images.split(page) : [];
                pointPages = rows > 0 ? points.split(page) : [];
                model = rows;
                if (rows > 0)
                    positionViewAtIndex(Math.min(startIndex, rows - 1), ListView.Beginning);
            }

            delegate: LeaderboardRow {
                id: entry
                required property int index
                readonly property var view: ListView.view
                width: view.width
                place: index + 1
                name: view.cell(view.namePages, index)
                userId: view.cell(view.idPages, index)
                imageUrl: view.cell(view.imagePages, index)
                points: view.cell(view.pointPages, index)
                prizeCount: view.prizeCount
                own: index === view.ownIndex
                befriended: userId !== "" && view.addedIds.indexOf(userId) >= 0
                onStatsTapped: userId => {
                    entry.view.requestedUser = userId;
                    entry.view.statsRequested();
                }
                onFriendTapped: userId => {
                    entry.view.requestedUser = userId;
                    entry.view.friendRequested();
                }
            }

            GameLabel {
                anchors.centerIn: parent
                visible: list.count === 0
                text: "No one has played yet. Be the first!"
                textKey: "NO_ONE_HAS_PLAYED"
                color: Theme.textMuted
                font.pixelSize: Theme.body
            }
        }

        // The player's own row, pinned to the list's edge while the row is out of sight.
        LeaderboardRow {
            id: pinned
            objectName: "playerRankObject"
            // Set by the game: the player's own row, its fields parted by "\u001f": place, name, id, picture,
            // points. Empty hides it.
            property string row: ""
            readonly property var fields: row.split("\u001f")
            visible: row !== ""
            width: list.width
            place: Number(fields[0]) || 0
            name: fields[1] || ""
            userId: fields[2] || ""
            imageUrl: fields[3] || ""
            points: fields[4] || ""
            prizeCount: list.prizeCount
            own: true
            readonly property real rowY: list.ownIndex < 0 ? list.height : list.ownIndex * list.rowHeight - (list.contentY - list.originY)
            y: Math.max(0, Math.min(list.height - height, rowY))
            onStatsTapped: userId => {
                list.requestedUser = userId;
                list.statsRequested();
            }
        }
    }

    // The rules, over the screen.
    ViewBase {
        objectName: "tournamentRulesPanel"
        kind: "pop"
        anchors.fill: parent
        underlay: [
            Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.01, 0.03, 0.72) },
            MouseArea { anchors.fill: parent; hoverEnabled: true }
        ]
        Panel {
            anchors.centerIn: parent
            width: parent.width - Theme.spacing * 6
            height: Math.min(parent.height - Theme.spacing * 12, rulesText.implicitHeight + 2 * padding + 64)
            padding: Theme.spacing * 2.5
            Flickable {
                anchors.fill: parent
                anchors.bottomMargin: 64
                contentHeight: rulesText.implicitHeight
                clip: true
                GameLabel {
                    id: rulesText
                    objectName: "tournamentRulesTMP"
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
                    font.pixelSize: Theme.caption + 2
                }
            }
            KeyedButton {
                objectName: "tournamentRulesClose"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 180
                height: 52
                text: "OK"
                captionKey: "OK"
            }
        }
    }
}
