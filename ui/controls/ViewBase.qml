import QtQuick

// A view of the view framework: a screen, a panel or a popup. The game sets `shown`; the view animates in or out
// over `transition` seconds, the length the game's clock keeps too, and is visible while shown or animating.
// `kind`: "fade", "slide" (in from the right), "rise" (up from the bottom) or "pop" (scale and fade).
//
// The animation moves an inner stage, never the view's own opacity, position or visible switch: those stay the
// game's to set. A view on its way out takes no input. `underlay` holds what only fades (a popup's dimmed
// backdrop); the view's children go on the stage.
Item {
    id: view

    property bool shown: false
    property real transition: Theme.transition
    property string kind: "fade"
    // A view over a surface that follows the finger (the pool table) lets presses through untouched: taking the
    // focus on the way takes the press from under the finger.
    property bool takesFocusOnPress: true
    // 0 hidden, 1 shown; follows `shown`.
    readonly property alias progress: stage.progress
    default property alias content: stage.data
    property alias underlay: under.data
    // A view without controls of its own (the loader) may let presses through to the views below while it hides.
    property bool passesInputWhileHiding: false

    visible: shown || stage.progress > 0

    // A tap on the view's own ground takes focus from a text field, as a phone's keyboard closes.
    MouseArea {
        anchors.fill: parent
        enabled: view.takesFocusOnPress
        onPressed: mouse => {
            view.forceActiveFocus();
            mouse.accepted = false;
        }
    }

    Item {
        id: under
        anchors.fill: parent
        opacity: stage.progress
    }

    Item {
        id: stage
        anchors.fill: parent

        // Linear in time; each kind shapes it with one curve that serves both ways, so a view turned back halfway
        // does not jump.
        property real progress: view.shown ? 1 : 0
        readonly property real out: 1 - Math.pow(1 - progress, 3)
        readonly property real back: 1 + 2.2 * Math.pow(progress - 1, 3) + 1.2 * Math.pow(progress - 1, 2)

        Behavior on progress {
            NumberAnimation { duration: view.transition * 1000 }
        }

        opacity: view.kind === "fade" ? progress * progress * (3 - 2 * progress) : Math.min(1, progress * 2)
        scale: view.kind === "pop" ? 0.8 + 0.2 * back : 1
        transform: Translate {
            x: view.kind === "slide" ? (1 - stage.out) * view.width : 0
            y: view.kind === "rise" ? (1 - stage.out) * view.height : 0
        }
    }

    // While hiding, the stage is still drawn but must not be pressed.
    MouseArea {
        anchors.fill: parent
        visible: !view.shown && !view.passesInputWhileHiding
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
