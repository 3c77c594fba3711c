import QtQuick
import "../controls"

// One of the friends screen's lists. The game tells it the rows it shows (`setRows`, `setRow`), as JSON text; the
// list builds a row only while it is in sight and reuses it as the list scrolls, so thousands of rows cost what a
// screenful does. A row's buttons queue an action for the game (`rowAction()`, then `takeActions()`), naming the
// row's player, so an action for a row the game has since dropped does nothing.
Item {
    id: list

    property string emptyText: ""
    property alias emptyKey: emptyLabel.textKey
    readonly property alias count: rows.count
    readonly property alias view: view
    property var pending: []

    signal rowAction()

    function setRows(text) {
        const entries = JSON.parse(text);
        rows.clear();
        rows.append(entries);
    }

    function setRow(index, text) {
        if (index >= 0 && index < rows.count)
            rows.set(index, JSON.parse(text));
    }

    function act(action, id) {
        pending.push([action, id]);
        rowAction();
    }

    function takeActions() {
        const taken = JSON.stringify(pending);
        pending = [];
        return taken;
    }

    ListModel {
        id: rows
    }

    // The rows' fixed captions, translated here once for every row: the rows come and go as they scroll.
    readonly property string levelCaption: levelLabel.text
    readonly property var actionCaptions: [addLabel.text, challengeLabel.text, challengedLabel.text, acceptLabel.text,
        declineLabel.text, removeLabel.text]
    readonly property string captionFont: levelLabel.fontFamily
    GameLabel { id: levelLabel; visible: false; text: "Level"; textKey: "LEVEL" }
    GameLabel { id: addLabel; visible: false; text: "Add"; textKey: "ADD" }
    GameLabel { id: challengeLabel; visible: false; text: "Challenge"; textKey: "CHALLENGE" }
    GameLabel { id: challengedLabel; visible: false; text: "Challenged"; textKey: "CHALLENGED" }
    GameLabel { id: acceptLabel; visible: false; text: "Accept"; textKey: "ACCEPT" }
    GameLabel { id: declineLabel; visible: false; text: "Decline"; textKey: "DECLINE" }
    GameLabel { id: removeLabel; visible: false; text: "Remove"; textKey: "REMOVE" }

    ListView {
        id: view
        // Where the rows' actions are queued.
        readonly property Item rowsOwner: list
        objectName: list.objectName + "Scroll"
        anchors.fill: parent
        clip: true
        model: rows
        spacing: Theme.spacing
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        delegate: FriendRow {
            width: ListView.view.width
            readonly property var listView: ListView.view
            readonly property var owner: listView ? listView.rowsOwner : null
            levelCaption: owner ? owner.levelCaption : "Level"
            actionCaptions: owner ? owner.actionCaptions : ["Add", "Challenge", "Challenged", "Accept", "Decline", "Remove"]
            captionFont: owner ? owner.captionFont : ""
            onAction: (action, id) => ListView.view.rowsOwner.act(action, id)
        }
    }

    GameLabel {
        id: emptyLabel
        anchors.centerIn: parent
        width: parent.width - Theme.spacing * 6
        visible: rows.count === 0 && list.emptyText !== ""
        text: list.emptyText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
}
