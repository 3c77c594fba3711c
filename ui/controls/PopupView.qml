import QtQuick
import QtQuick.Layouts

// A modal dialog: a card that pops up over a dimmed backdrop which swallows every touch. The game fills `title`
// and `body`, names the buttons (`okButton` gold, `cancelButton` rosewood, which it may hide) and hears them and
// `closeButton`. `big` is the wider, taller layout for long bodies, which scroll when they still do not fit.
ViewBase {
    id: popup

    property bool big: false
    property alias titleText: title.text
    // A popup of its own (not one the game fills) names its fixed title by key.
    property alias titleKey: title.textKey
    property alias okKey: okCaption.textKey
    property alias bodyText: body.text
    // Extra content between the body and the buttons (a field, a picture).
    property alias extra: extraSlot.data

    kind: "pop"
    anchors.fill: parent

    underlay: [
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.05, 0.01, 0.04, 0.62) }
                GradientStop { position: 1; color: Qt.rgba(0.03, 0.0, 0.03, 0.8) }
            }
        },
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPressed: popup.forceActiveFocus()
            onWheel: wheel => wheel.accepted = true
        }
    ]

    Panel {
        id: card

        readonly property real margin: Theme.spacing * 3

        anchors.centerIn: parent
        width: Math.min(popup.width - 2 * margin, popup.big ? 520 : 440)
        height: column.implicitHeight + 2 * padding
        padding: Theme.spacing * 3

        // Taps on the card do not reach the backdrop, but do take focus from a field.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -card.padding
            onPressed: popup.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.spacing * 2

            GameLabel {
                id: title
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: closeButton.visible ? closeButton.width * 0.5 : 0
                Layout.rightMargin: Layout.leftMargin
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textGold
                font.pixelSize: Theme.title
                font.bold: true
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }

            // A gold rule with a diamond at its middle.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: -Theme.spacing
                implicitHeight: 10
                visible: title.text.length > 0

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(0.96, 0.75, 0.23, 0) }
                        GradientStop { position: 0.5; color: Theme.gold }
                        GradientStop { position: 1; color: Qt.rgba(0.96, 0.75, 0.23, 0) }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    rotation: 45
                    color: Theme.goldLight
                    border.color: Theme.goldShade
                    border.width: 1
                }
            }

            Flickable {
                id: scroller
                // A popup without a body, whose content is all in `extra`, keeps no empty line for it.
                visible: body.text !== ""
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(body.implicitHeight, popup.height * (popup.big ? 0.55 : 0.42))
                contentHeight: body.implicitHeight
                interactive: contentHeight > height
                clip: interactive
                boundsBehavior: Flickable.StopAtBounds

                GameLabel {
                    id: body
                    objectName: "body"
                    width: scroller.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: popup.big ? Text.AlignLeft : Text.AlignHCenter
                    color: Theme.text
                    lineHeight: 1.15
                }
            }

            Item {
                id: extraSlot
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
                visible: children.length > 0
            }

            // Cancel on the leading side, OK on the trailing one; OK alone stands in the middle.
            Row {
                id: buttons
                readonly property real pair: (column.width - spacing) / 2
                // A popup whose buttons are all hidden (its choices are in `extra`) keeps no room for them. The row
                // itself stays shown, since hidden it would make both buttons read as hidden for good.
                readonly property bool used: cancelButton.visible || okButton.visible
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: used ? okButton.height : 0
                Layout.topMargin: used ? Theme.spacing : -column.spacing
                spacing: Theme.spacing * 2

                GameButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    text: "Cancel"
                    width: buttons.pair
                    variant: "secondary"
                }
                GameButton {
                    id: okButton
                    objectName: "okButton"
                    text: "OK"
                    fontFamily: okCaption.fontFamily

                    GameLabel {
                        id: okCaption
                        visible: false
                        onTextChanged: if (text !== "") okButton.text = text
                    }
                    width: cancelButton.visible ? buttons.pair : Math.min(buttons.pair * 1.2, column.width)
                }
            }
        }
    }

    IconButton {
        id: closeButton
        objectName: "closeButton"
        width: 48
        height: 48
        x: card.x + card.width - width * 0.7
        y: card.y - height * 0.3
        glyph: "close"
        variant: "danger"
    }
}
