pragma Singleton
import QtQuick

// The one look of the game. Every colour, size and duration a control uses comes from here, so a screen never
// picks its own grey. Sizes are design pixels of the 540-wide portrait layout.
QtObject {
    // Design pixels to device pixels, for rasterizing pictures sharp. The window sets it when it scales the scene;
    // until then art is drawn at twice its size, which is what a phone's double-density screen wants.
    property real pixelScale: 2

    // The ground: mahogany warming into aubergine.
    readonly property color groundTop: "#5a2128"
    readonly property color groundMiddle: "#3a1428"
    readonly property color groundBottom: "#1c0a1a"
    readonly property color glow: "#a8462c"

    // Cards and panels lie on the ground a shade lighter, with a rim of old gold.
    readonly property color surfaceTop: "#55243a"
    readonly property color surfaceBottom: "#361327"
    readonly property color surfaceRim: "#b7804a"
    readonly property color surfaceRimDark: "#5c3020"
    readonly property color inset: "#1d0b18"
    readonly property color insetTop: "#12060f"

    // Gold belongs to coins and to the main action alone. Each face colour comes as light (its lit top), base,
    // low (its foot) and shade (the ledge and outline under it).
    readonly property color goldLight: "#ffeaa0"
    readonly property color gold: "#f9c23c"
    readonly property color goldLow: "#e38d13"
    readonly property color goldShade: "#8f4a0a"
    readonly property color textOnGold: "#4a2306"

    // Secondary actions are rosewood; danger is lacquer red; a switch that is on is green.
    readonly property color secondaryLight: "#b25a86"
    readonly property color secondary: "#7f2f5b"
    readonly property color secondaryLow: "#5e1c43"
    readonly property color secondaryShade: "#33091f"
    readonly property color dangerLight: "#ff7a5c"
    readonly property color danger: "#dc3b2e"
    readonly property color dangerLow: "#b0221d"
    readonly property color dangerShade: "#5e0c0c"
    readonly property color successLight: "#a6eb7a"
    readonly property color success: "#4fb443"
    readonly property color successLow: "#2f8a2f"
    readonly property color successShade: "#17501a"

    readonly property color text: "#fff4e4"
    readonly property color textMuted: "#d8b6a4"
    readonly property color textFaint: "#9c7a78"
    readonly property color textGold: "#ffd466"
    readonly property color shadow: "#0a0308"

    // A pressed control darkens towards warm brown (plain darkening turns gold to olive); a disabled one goes to
    // greyed rosewood with faded text.
    readonly property color pressedTint: Qt.rgba(0.32, 0.08, 0.02, 0.28)
    readonly property color disabledLight: "#776470"
    readonly property color disabled: "#574650"
    readonly property color disabledLow: "#47383f"
    readonly property color disabledShade: "#261b21"
    readonly property color disabledText: "#a6939a"

    // The type scale: nothing is written in any other size.
    readonly property int caption: 14
    readonly property int body: 18
    readonly property int title: 26
    readonly property int display: 40

    readonly property string fontFamily: firstInstalled(["Noto Sans", "Noto Sans Display", "DejaVu Sans", "Liberation Sans", "FreeSans"])

    readonly property int spacing: 8
    readonly property int radius: 14
    // A fingertip is 44 pixels; the main controls are a little more generous.
    readonly property int touchMinimum: 44
    readonly property int controlHeight: 56

    // Seconds: the views' show and hide animations, which the game's clock also keeps.
    readonly property real transition: 0.25
    readonly property int quick: 120

    function firstInstalled(families) {
        const installed = Qt.fontFamilies();
        for (const family of families) {
            if (installed.indexOf(family) >= 0)
                return family;
        }
        return "sans-serif";
    }

    function pressed(colour) {
        return Qt.tint(colour, pressedTint);
    }

    // The four colours of a face: light, base, low, shade.
    function faces(variant, enabled) {
        if (!enabled)
            return [disabledLight, disabled, disabledLow, disabledShade];
        if (variant === "secondary")
            return [secondaryLight, secondary, secondaryLow, secondaryShade];
        if (variant === "danger")
            return [dangerLight, danger, dangerLow, dangerShade];
        if (variant === "success")
            return [successLight, success, successLow, successShade];
        return [goldLight, gold, goldLow, goldShade];
    }
}
