import QtQuick

// The game's text. Plain unless the game marks it as markup (textFormat 1): then it is rich text made by the game's
// one markup converter, which writes only bold, underline, italic, sizes, colours, web links and line breaks and
// escapes everything else, so no picture or other tag can reach it.
// One line that elides at the right, until a screen sets wrapMode.
Item {
    id: label

    property string text: ""
    // 0 plain, 1 markup: the game's two values.
    property int textFormat: 0
    property alias color: glyphs.color
    // The paragraph of a right-to-left language starts from the right edge, whatever its first character.
    property bool rightToLeft: false
    // Empty means the Theme's family.
    property string fontFamily: ""
    // A fixed label names its text by key; the game fills it in the player's language.
    property string textKey: ""

    property alias font: glyphs.font
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    // The room kept free at each edge of the box.
    property alias leftPadding: glyphs.leftPadding
    property alias topPadding: glyphs.topPadding
    property alias rightPadding: glyphs.rightPadding
    property alias bottomPadding: glyphs.bottomPadding
    // Where the text sits in its box, by the game's names: "TopLeft", "Top", "TopRight", "TopJustified", the same
    // four with no prefix for the middle ("Left", "Center", "Right", "Justified"), and with Bottom. The view file
    // sets the two alignments above; the game reads them by this name and sets them with align(). Baseline, Midline
    // and Capline sit as Bottom, the middle and Top do.
    readonly property string alignment: {
        var line = glyphs.verticalAlignment === Text.AlignTop ? "Top"
                 : glyphs.verticalAlignment === Text.AlignBottom ? "Bottom" : ""
        var edge = glyphs.horizontalAlignment === Text.AlignRight ? "Right"
                 : glyphs.horizontalAlignment === Text.AlignHCenter ? ""
                 : glyphs.horizontalAlignment === Text.AlignJustify ? "Justified" : "Left"
        return line + edge === "" ? "Center" : line + edge
    }
    property alias wrapMode: glyphs.wrapMode
    property alias elide: glyphs.elide
    property alias maximumLineCount: glyphs.maximumLineCount
    property alias lineHeight: glyphs.lineHeight
    property alias fontSizeMode: glyphs.fontSizeMode
    property alias minimumPixelSize: glyphs.minimumPixelSize
    property alias style: glyphs.style
    property alias styleColor: glyphs.styleColor
    property color linkColor: Theme.textGold
    readonly property alias contentWidth: glyphs.contentWidth
    readonly property alias contentHeight: glyphs.contentHeight
    readonly property alias lineCount: glyphs.lineCount
    readonly property alias truncated: glyphs.truncated

    signal linkActivated(string link)

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight

    function align(name) {
        if (!name)
            return
        var parts = /^(Top|Bottom|Baseline|Midline|Capline)?(Left|Right|Justified|Center)?$/.exec(name)
        if (!parts)
            return
        var line = parts[1] === "Top" || parts[1] === "Capline" ? Text.AlignTop
                 : parts[1] === "Bottom" || parts[1] === "Baseline" ? Text.AlignBottom : Text.AlignVCenter
        var edge = parts[2] === "Right" ? Text.AlignRight
                 : parts[2] === "Justified" ? Text.AlignJustify
                 : parts[2] === "Left" ? Text.AlignLeft : Text.AlignHCenter
        glyphs.verticalAlignment = line
        glyphs.horizontalAlignment = edge
    }

    Text {
        id: glyphs

        anchors.fill: parent
        textFormat: label.textFormat === 1 ? Text.RichText : Text.PlainText
        // Rich text draws its links in the palette's blue whatever linkColor says; a colour inside the link is
        // obeyed.
        text: (label.rightToLeft ? "\u200F" : "")
              + (label.textFormat === 1 && label.text.indexOf("<a ") >= 0
                 ? label.text.replace(/(<a [^>]*>)/g, "$1<font color=\"" + label.linkColor + "\">").replace(/<\/a>/g, "</font></a>")
                 : label.text)
        color: Theme.text
        linkColor: label.linkColor
        font.family: label.fontFamily !== "" ? label.fontFamily : Theme.fontFamily
        font.pixelSize: Theme.body
        verticalAlignment: Text.AlignVCenter
        elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
        // Kept to the left until the view or the game says otherwise: a right-to-left text does not turn it round.
        horizontalAlignment: Text.AlignLeft
        onLinkActivated: link => label.linkActivated(link)
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
