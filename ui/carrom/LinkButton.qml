import QtQuick
import "../controls"

// A button that links the account with a social one. Its caption is a label the game writes ("Link with\n..." or
// "Linked with\n..."), named after the button with "Text".
GameButton {
    id: link

    height: 72
    variant: "secondary"
    fontSize: Theme.caption + 1

    GameLabel {
        objectName: link.objectName + "Text"
        visible: false
        onTextChanged: link.text = text
    }
}
