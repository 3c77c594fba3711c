import QtQuick
import "../controls"

// A GameButton whose caption is a fixed label: it names its text by key, and takes the text the game fills in for
// the player's language.
GameButton {
    id: button

    property alias captionKey: caption.textKey

    fontFamily: caption.fontFamily

    GameLabel {
        id: caption
        objectName: button.objectName + "Caption"
        visible: false
        onTextChanged: if (text !== "") button.text = text
    }
}
