import QtQuick
import QtQuick.Shapes
import "controls"

// The splash: the wordmark over a warm glow while the first scene loads. The game fills `loadFillImage`.
Item {
    id: splash

    anchors.fill: parent

    // A carrom man: a rim, a turned face with a ring, and a highlight.
    component Coin: Item {
        id: coin
        property color light: "#fbf1dc"
        property color dark: "#c9ae86"
        property color ring: Qt.rgba(0.35, 0.22, 0.1, 0.45)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: Qt.darker(coin.dark, 1.6)
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: coin.light }
                GradientStop { position: 1; color: coin.dark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.18
            radius: width / 2
            color: "transparent"
            border.color: coin.ring
            border.width: Math.max(1, parent.width * 0.05)
        }
        Rectangle {
            width: parent.width * 0.46
            height: parent.height * 0.24
            x: parent.width * 0.2
            y: parent.height * 0.12
            radius: height / 2
            rotation: -20
            color: Qt.rgba(1, 1, 1, 0.45)
        }
    }

    // One layer of the wordmark: an outline of the letters, or their gilded face.
    component WordPath: SmoothShape {
        id: word
        property string text
        property font font
        property color outline: "transparent"
        property real outlineWidth: 0
        property bool gilded: false
        property real fillHeight: 100

        width: parent.width
        height: parent.height

        ShapePath {
            strokeColor: word.outline
            strokeWidth: word.outlineWidth
            joinStyle: ShapePath.RoundJoin
            // The hardware path skips a fill whose colour is clear, gradient or not.
            fillColor: word.gilded ? Theme.gold : word.outline
            fillGradient: word.gilded ? goldFill : null
            PathText {
                x: 12
                y: 6
                text: word.text
                font: word.font
            }
        }

        LinearGradient {
            id: goldFill
            x1: 0
            y1: 8
            x2: 0
            y2: word.fillHeight
            GradientStop { position: 0; color: "#fff6cf" }
            GradientStop { position: 0.45; color: Theme.gold }
            GradientStop { position: 0.5; color: Theme.goldLow }
            GradientStop { position: 1; color: "#ffd45a" }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundTop }
            GradientStop { position: 0.55; color: Theme.groundMiddle }
            GradientStop { position: 1; color: Theme.groundBottom }
        }
    }

    // The glow the emblem sits in.
    Shape {
        id: glow
        anchors.fill: parent
        readonly property real cx: width / 2
        readonly property real cy: emblem.y + emblem.height / 2

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: glow.cx
                centerY: glow.cy
                centerRadius: glow.width * 0.85
                focalX: glow.cx
                focalY: glow.cy
                GradientStop { position: 0; color: Qt.rgba(0.85, 0.42, 0.2, 0.55) }
                GradientStop { position: 0.45; color: Qt.rgba(0.6, 0.2, 0.18, 0.18) }
                GradientStop { position: 1; color: Qt.rgba(0.4, 0.1, 0.15, 0) }
            }
            startX: 0
            startY: 0
            PathLine { x: glow.width; y: 0 }
            PathLine { x: glow.width; y: glow.height }
            PathLine { x: 0; y: glow.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // Rays of the glow, faint gold wedges turning slowly.
    Shape {
        id: rays
        width: splash.width * 2
        height: width
        x: (splash.width - width) / 2
        y: glow.cy - height / 2

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: rays.width / 2
                centerY: rays.width / 2
                centerRadius: rays.width / 2
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0.1; color: Qt.rgba(1, 0.9, 0.6, 0.16) }
                GradientStop { position: 0.45; color: Qt.rgba(1, 0.8, 0.5, 0.06) }
                GradientStop { position: 0.8; color: Qt.rgba(1, 0.8, 0.5, 0) }
            }
            PathSvg {
                path: {
                    const c = rays.width / 2;
                    let d = "";
                    for (let i = 0; i < 16; ++i) {
                        const a0 = (i / 16) * 2 * Math.PI;
                        const a1 = a0 + Math.PI / 32;
                        d += "M " + c + " " + c + " L " + (c + c * Math.cos(a0)) + " " + (c + c * Math.sin(a0))
                             + " L " + (c + c * Math.cos(a1)) + " " + (c + c * Math.sin(a1)) + " Z ";
                    }
                    return d;
                }
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 90000
            loops: Animation.Infinite
            running: splash.visible
        }
    }

    // The emblem: the centre of a board with the men set for the break.
    Item {
        id: emblem
        width: 220
        height: 220
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(60, splash.height * 0.5 - 300)

        Shadow {
            anchors.fill: parent
            radius: width / 2
            blur: 22
            offsetY: 12
            strength: 0.7
        }

        // The gold bezel.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: Theme.goldShade
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1; color: Theme.goldShade }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 9
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldShade }
                GradientStop { position: 1; color: Theme.goldLight }
            }
        }

        // The board's face, pale maple, with the centre circles.
        Rectangle {
            id: face
            anchors.fill: parent
            anchors.margins: 13
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#f4d9a6" }
                GradientStop { position: 1; color: "#d7a866" }
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.86
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Qt.rgba(0.42, 0.2, 0.08, 0.55)
                border.width: 2
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: width
                radius: width / 2
                color: "transparent"
                border.color: "#b3261e"
                border.width: 1.5
            }
        }

        Repeater {
            model: 6
            Coin {
                required property int index
                readonly property real angle: index * Math.PI / 3 - Math.PI / 2
                width: 46
                height: 46
                x: parent.width / 2 + Math.cos(angle) * 50 - width / 2
                y: parent.height / 2 + Math.sin(angle) * 50 - height / 2
                light: index % 2 === 0 ? "#fff7e6" : "#5a4436"
                dark: index % 2 === 0 ? "#cfb487" : "#1c110c"
                ring: index % 2 === 0 ? Qt.rgba(0.35, 0.22, 0.1, 0.45) : Qt.rgba(1, 0.9, 0.7, 0.25)
            }
        }

        Coin {
            width: 48
            height: 48
            anchors.centerIn: parent
            light: "#ff6a5a"
            dark: "#a3161a"
            ring: Qt.rgba(1, 0.85, 0.7, 0.5)
        }
    }

    // The wordmark, drawn as paths so it can carry a gold gradient and an outline.
    Item {
        id: wordmark
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: emblem.bottom
        anchors.topMargin: 26
        width: metrics.advanceWidth + 24
        height: metrics.height + 12

        TextMetrics {
            id: metrics
            text: "CARROM"
            font.family: Theme.fontFamily
            font.pixelSize: 84
            font.bold: true
            font.letterSpacing: 2
        }

        // Back to front: the drop shadow, the dark outline, then the gold face.
        WordPath {
            y: 6
            text: metrics.text
            font: metrics.font
            outline: Qt.rgba(0.05, 0.01, 0.03, 0.55)
            outlineWidth: 10
        }
        WordPath {
            text: metrics.text
            font: metrics.font
            outline: "#3a1505"
            outlineWidth: 8
        }
        WordPath {
            text: metrics.text
            font: metrics.font
            gilded: true
            fillHeight: metrics.height
        }
    }

    // A red ribbon under the wordmark.
    Item {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: wordmark.bottom
        anchors.topMargin: -34
        width: ribbonText.implicitWidth + 90
        height: 44

        SmoothShape {
            anchors.fill: parent
            // The tails, folded behind the band.
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#7a1212"
                startX: 0
                startY: 10
                PathLine { x: 34; y: 10 }
                PathLine { x: 34; y: ribbon.height + 4 }
                PathLine { x: 0; y: ribbon.height + 4 }
                PathLine { x: 12; y: ribbon.height / 2 + 7 }
                PathLine { x: 0; y: 10 }
                PathMove { x: ribbon.width; y: 10 }
                PathLine { x: ribbon.width - 34; y: 10 }
                PathLine { x: ribbon.width - 34; y: ribbon.height + 4 }
                PathLine { x: ribbon.width; y: ribbon.height + 4 }
                PathLine { x: ribbon.width - 12; y: ribbon.height / 2 + 7 }
                PathLine { x: ribbon.width; y: 10 }
            }
            ShapePath {
                strokeColor: "#4a0808"
                strokeWidth: 1
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: 0
                    y2: ribbon.height - 6
                    GradientStop { position: 0; color: "#ff6b4f" }
                    GradientStop { position: 0.5; color: "#d8322a" }
                    GradientStop { position: 1; color: "#9d1a1a" }
                }
                startX: 22
                startY: 0
                PathLine { x: ribbon.width - 22; y: 0 }
                PathLine { x: ribbon.width - 22; y: ribbon.height - 6 }
                PathLine { x: 22; y: ribbon.height - 6 }
                PathLine { x: 22; y: 0 }
            }
        }

        Text {
            id: ribbonText
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            text: "& POOL"
            color: "#fff3e0"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body + 2
            font.bold: true
            font.letterSpacing: 4
            style: Text.Raised
            styleColor: Qt.rgba(0.3, 0, 0, 0.6)
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(72, splash.height * 0.1)
        spacing: Theme.spacing * 1.5

        ProgressBar {
            objectName: "loadFillImage"
            width: Math.min(splash.width - Theme.spacing * 12, 380)
        }

        GameLabel {
            objectName: "loadingCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading…"
            font.pixelSize: Theme.caption
            font.letterSpacing: 1
            color: Theme.textMuted
        }
    }
}
