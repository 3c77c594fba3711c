import QtQuick
import QtQuick.Shapes

// The loader: a spinning ring round a coin, and a caption, over a dim that swallows every touch while it shows.
// `transparent` is the see-through variant for short waits over a screen that stays readable.
ViewBase {
    id: loader

    property bool transparent: false
    // The caption's name, which the screens look it up by.
    property string captionName: "loadingScreenText"
    property alias text: caption.text

    kind: "fade"
    anchors.fill: parent
    // Once lowered it only fades: the screen below takes presses at once.
    passesInputWhileHiding: true

    underlay: [
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: loader.transparent ? Qt.rgba(0.1, 0.03, 0.07, 0.35) : Qt.rgba(0.16, 0.05, 0.1, 0.9) }
                GradientStop { position: 1; color: loader.transparent ? Qt.rgba(0.05, 0.01, 0.04, 0.5) : Qt.rgba(0.06, 0.02, 0.05, 0.94) }
            }
        },
        MouseArea {
            anchors.fill: parent
            enabled: loader.shown
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    ]

    // Over a see-through dim the screen behind stays busy, so the spinner and caption sit on a card of their own.
    Item {
        anchors.centerIn: content
        width: Math.min(content.width, Math.max(caption.contentWidth, spinner.width) + Theme.spacing * 6)
        height: content.height + Theme.spacing * 5
        visible: loader.transparent

        Shadow {
            anchors.fill: parent
            radius: Theme.radius + 4
            blur: 14
            offsetY: 6
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 4
            border.color: Qt.rgba(1, 0.8, 0.55, 0.18)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.24, 0.08, 0.16, 0.94) }
                GradientStop { position: 1; color: Qt.rgba(0.12, 0.04, 0.09, 0.94) }
            }
        }
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - Theme.spacing * 8
        spacing: Theme.spacing * 2

        Item {
            id: spinner
            width: 84
            height: 84
            anchors.horizontalCenter: parent.horizontalCenter

            Shadow {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                blur: 8
                offsetY: 3
            }

            // The coin at the centre: a rim, a turned face and a ring.
            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                border.color: Theme.goldShade
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 1; color: Theme.goldLow }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 7
                    radius: width / 2
                    border.color: Qt.rgba(0.55, 0.29, 0.04, 0.6)
                    border.width: 1.5
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.goldLow }
                        GradientStop { position: 1; color: Theme.goldLight }
                    }
                }
            }

            SmoothShape {
                id: ring
                anchors.fill: parent

                ShapePath {
                    strokeColor: Qt.rgba(1, 0.85, 0.6, 0.14)
                    strokeWidth: 6
                    fillColor: "transparent"
                    PathAngleArc {
                        centerX: 42
                        centerY: 42
                        radiusX: 38
                        radiusY: 38
                        sweepAngle: 360
                    }
                }
                ShapePath {
                    strokeColor: Theme.gold
                    strokeWidth: 6
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 42
                        centerY: 42
                        radiusX: 38
                        radiusY: 38
                        startAngle: -90
                        sweepAngle: 110
                    }
                }
                ShapePath {
                    strokeColor: Theme.goldLight
                    strokeWidth: 2
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 42
                        centerY: 42
                        radiusX: 39
                        radiusY: 39
                        startAngle: -70
                        sweepAngle: 70
                    }
                }

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: loader.visible
                }
            }
        }

        GameLabel {
            id: caption
            objectName: loader.captionName
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textMuted
            visible: text.length > 0
        }
    }
}
