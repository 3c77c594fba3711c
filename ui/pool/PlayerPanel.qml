import QtQuick
import "../controls"

// A player's panel on the HUD: the name, coins and high score, the shot clock round the avatar, the balls still to
// pot, and a glow while it is this player's turn. `mirrored` lays it out from the right for the opponent.
Item {
    id: panel

    // A picture's address: a downloaded one, or one of the game's faces.
    property string avatar: ""
    property string playerName: ""
    property string coins: "0"
    property string highScore: "0"
    property real timer: 0
    property bool active: false
    property bool winner: false
    property bool mirrored: false
    // Ball numbers still to pot, as the game writes them ("1,2,3").
    property string ballText: ""
    readonly property var balls: ballText.length > 0 ? ballText.split(",").map(n => parseInt(n)) : []

    // Seven slots: the balls still to pot, then empty ones.
    function slots() {
        const out = [];
        for (let i = 0; i < 7; ++i)
            out.push(i < balls.length ? balls[i] : -1);
        return out;
    }

    width: 330
    height: 92

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: panel.active ? "#6d2c46" : Theme.surfaceTop }
            GradientStop { position: 1; color: panel.active ? "#44152c" : Theme.surfaceBottom }
        }
        border.color: panel.active ? Theme.gold : Theme.surfaceRimDark
        border.width: panel.active ? 2 : 1
        opacity: 0.94
        Behavior on border.color { ColorAnimation { duration: 200 } }
    }

    // The avatar: the player's initial in a disc, ringed by what is left of the shot clock.
    Item {
        id: avatar
        width: 64
        height: 64
        anchors.verticalCenter: parent.verticalCenter
        x: panel.mirrored ? panel.width - width - 12 : 12

        Canvas {
            id: ring
            anchors.fill: parent
            // Repainted only when the clock has moved a visible step, not every frame.
            property real share: Math.round(panel.timer * 90) / 90
            onShareChanged: requestPaint()
            onPaint: {
                const c = getContext("2d");
                c.reset();
                c.lineWidth = 5;
                c.strokeStyle = "#2a0f1c";
                c.beginPath();
                c.arc(width / 2, height / 2, width / 2 - 3, 0, Math.PI * 2);
                c.stroke();
                if (share > 0) {
                    c.strokeStyle = share > 0.3 ? "#7fe06a" : "#ff6a4a";
                    c.beginPath();
                    c.arc(width / 2, height / 2, width / 2 - 3, -Math.PI / 2, -Math.PI / 2 + Math.PI * 2 * share);
                    c.stroke();
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 50
            height: 50
            radius: 25
            gradient: Gradient {
                GradientStop { position: 0; color: panel.mirrored ? "#5a8fd6" : "#e7a34a" }
                GradientStop { position: 1; color: panel.mirrored ? "#2b4f8c" : "#a4561d" }
            }
            GameLabel {
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready
                text: panel.playerName.length > 0 ? panel.playerName.charAt(0).toUpperCase() : "?"
                font.pixelSize: Theme.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            // The player's picture, already round; the initial shows until it has loaded.
            Image {
                id: picture
                anchors.fill: parent
                source: panel.avatar
                sourceSize.width: 100
                sourceSize.height: 100
                fillMode: Image.PreserveAspectFit
                smooth: true
                cache: true
            }
        }
        Rectangle {
            visible: panel.winner
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -10
            width: 60
            height: 20
            radius: 10
            color: Theme.gold
            GameLabel {
                anchors.centerIn: parent
                text: "WINNER"
                color: Theme.textOnGold
                font.pixelSize: 11
                font.bold: true
            }
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: panel.mirrored ? 12 : avatar.x + avatar.width + 10
        width: panel.width - avatar.width - 34
        spacing: 4

        GameLabel {
            width: parent.width
            text: panel.playerName
            font.pixelSize: Theme.body
            font.bold: true
            horizontalAlignment: panel.mirrored ? Text.AlignRight : Text.AlignLeft
        }
        Row {
            spacing: 10
            layoutDirection: panel.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            width: parent.width
            Row {
                spacing: 4
                Rectangle {
                    width: 16; height: 16; radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.goldLight }
                        GradientStop { position: 1; color: Theme.goldLow }
                    }
                    border.color: Theme.goldShade
                }
                GameLabel { text: panel.coins; color: Theme.textGold; font.pixelSize: Theme.caption + 1; font.bold: true }
            }
            GameLabel { text: "Best " + panel.highScore; color: Theme.textMuted; font.pixelSize: Theme.caption }
        }
        Row {
            spacing: 3
            layoutDirection: panel.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            width: parent.width
            Repeater {
                model: panel.slots()
                PoolBall {
                    id: slot
                    required property int modelData
                    width: 24
                    height: 24
                    number: slot.modelData
                }
            }
        }
    }
}
