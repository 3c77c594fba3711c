import QtQuick
import "../controls"

// The friends screen: the player's friends and the challenges received, on two tabs, filtered by name; a search
// for players to add; and the screen's own loader. The lists are FriendList.
ViewBase {
    id: friends

    kind: "slide"
    anchors.fill: parent

    readonly property real side: Theme.spacing * 2
    readonly property real columnWidth: Math.min(width - 2 * side, 520)
    // Room kept free at the top for a notice over the screen, so the header and the tabs stay readable below it.
    property real topInset: 0

    IconButton {
        objectName: "friendsBackButton"
        x: friends.side
        y: friends.topInset + Theme.spacing * 2
        width: 52
        height: 52
        icon: "../../assets/ui/back.svg"
        iconScale: 0.6
    }

    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: friends.topInset + Theme.spacing * 2
        height: 52
        text: "Friends"
        textKey: "FRIENDS"
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.textGold
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }

    Column {
        id: top
        anchors.horizontalCenter: parent.horizontalCenter
        y: friends.topInset + 88
        width: friends.columnWidth
        spacing: Theme.spacing * 1.5

        // The two tabs.
        Row {
            width: parent.width
            height: 52
            spacing: Theme.spacing

            TabButton {
                objectName: "friendToggle"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: "Friends"
                captionKey: "FRIENDS"
                checked: true
            }
            TabButton {
                objectName: "challengeToggle"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: "Challenges"
                captionKey: "CHALLENGES"
            }
        }

        Row {
            width: parent.width
            height: Theme.controlHeight
            spacing: Theme.spacing

            GameInput {
                objectName: "searchField"
                width: parent.width - 2 * (Theme.controlHeight + parent.spacing)
                height: parent.height
                placeholder: "Filter by name"
                placeholderKey: "FILTER_BY_NAME"
                maximumLength: 64
            }
            IconButton {
                objectName: "removeModeButton"
                width: Theme.controlHeight
                height: Theme.controlHeight
                glyph: "minus"
                variant: "danger"
            }
            IconButton {
                objectName: "addFriendButton"
                width: Theme.controlHeight
                height: Theme.controlHeight
                glyph: "plus"
                variant: "primary"
            }
        }
    }

    Item {
        id: lists
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: top.bottom
        anchors.topMargin: Theme.spacing * 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 2
        width: friends.columnWidth

        Item {
            objectName: "friendTab"
            anchors.fill: parent

            FriendList {
                objectName: "friendListView"
                anchors.fill: parent
                emptyText: "No friends to show. Tap + to find players to add."
                emptyKey: "NO_FRIENDS_TO_SHOW"
            }
        }
        Item {
            objectName: "challengeTab"
            anchors.fill: parent
            visible: false

            FriendList {
                objectName: "challengeListView"
                anchors.fill: parent
                emptyText: "No challenges. When a friend challenges you, it shows here."
                emptyKey: "NO_CHALLENGES"
            }
        }
    }

    // Finding players to add.
    ViewBase {
        objectName: "addFriendView"
        kind: "rise"
        anchors.fill: parent

        underlay: Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.groundTop }
                GradientStop { position: 1; color: Theme.groundBottom }
            }
        }

        IconButton {
            objectName: "addFriendBackButton"
            x: friends.side
            y: friends.topInset + Theme.spacing * 2
            width: 52
            height: 52
            icon: "../../assets/ui/back.svg"
            iconScale: 0.6
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: friends.topInset + Theme.spacing * 2
            height: 52
            text: "Add Friends"
            textKey: "ADD_FRIENDS"
            font.pixelSize: Theme.title
            font.bold: true
            color: Theme.textGold
        }
        Row {
            id: searchRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: friends.topInset + 88
            width: friends.columnWidth
            height: Theme.controlHeight
            spacing: Theme.spacing

            GameInput {
                objectName: "addFriendField"
                width: parent.width - searchButton.width - parent.spacing
                height: parent.height
                placeholder: "Name or user name"
                placeholderKey: "NAME_OR_USER_NAME"
                maximumLength: 64
            }
            KeyedButton {
                id: searchButton
                objectName: "searchButton"
                width: 128
                height: parent.height
                text: "Search"
                captionKey: "SEARCH"
            }
        }
        FriendList {
            objectName: "searchListView"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: searchRow.bottom
            anchors.topMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing * 2
            width: friends.columnWidth
            emptyText: "Search for a player by name."
            emptyKey: "SEARCH_FOR_PLAYER"
        }
    }

    LoaderOverlay {
        objectName: "friendsLoadingScreen"
        captionName: "friendsLoadingText"
        transparent: true
    }
}
