import QtQuick

// A text field sunk into its panel. The placeholder shows while it is empty; `password` hides what is typed.
// `editingFinished()` comes on Enter or when the field loses focus (a tap on a button or on the view behind).
// Focus given to the field goes to its text.
FocusScope {
    id: field

    property alias text: input.text
    property string placeholder: ""
    // A fixed placeholder names its text by key, as a label does; the game fills it in the player's language.
    property alias placeholderKey: placeholderCaption.textKey
    property bool password: false
    // At most this many characters, counted as the services count them: code points, so that an emoji or a
    // letter outside the first plane is one, not the two units a text field counts.
    property int maximumLength: 32767
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property bool editing: input.activeFocus

    signal editingFinished()
    signal accepted()

    implicitWidth: 320
    implicitHeight: Theme.controlHeight

    // Focus given to the field as a whole goes on to its text.
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()

    // The well: darker at the top where the lip shades it, with a lit lower edge.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    Rectangle {
        id: well
        anchors.fill: parent
        anchors.bottomMargin: 1
        radius: Theme.radius
        border.color: field.editing ? Theme.gold : Qt.rgba(0, 0, 0, 0.6)
        border.width: field.editing ? 2 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: field.enabled ? Theme.insetTop : Theme.disabledShade }
            GradientStop { position: 0.3; color: field.enabled ? Theme.inset : Theme.disabledShade }
            GradientStop { position: 1; color: field.enabled ? Qt.lighter(Theme.inset, 1.3) : Theme.disabledShade }
        }
    }

    GameLabel {
        id: placeholderCaption
        visible: false
        onTextChanged: if (text !== "") field.placeholder = text
    }

    Text {
        anchors.fill: input
        visible: input.text.length === 0 && input.preeditText.length === 0
        text: field.placeholder
        textFormat: Text.PlainText
        color: Theme.textFaint
        font.family: placeholderCaption.fontFamily !== "" ? placeholderCaption.fontFamily : input.font.family
        font.pixelSize: input.font.pixelSize
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.effectiveHorizontalAlignment
    }

    TextInput {
        id: input
        focus: true
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: field.enabled ? Theme.text : Theme.disabledText
        selectionColor: Theme.gold
        selectedTextColor: Theme.textOnGold
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        // Two units at most to a character; what is still too long is cut at the last whole character.
        maximumLength: Math.min(32767, field.maximumLength * 2)
        onTextChanged: {
            const characters = Array.from(text);
            if (characters.length > field.maximumLength)
                text = characters.slice(0, field.maximumLength).join("");
        }
        onEditingFinished: field.editingFinished()
        onAccepted: field.accepted()
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder
}
