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
    property bool rightToLeft: false
    // Empty means the Theme's family.
    property string fontFamily: ""
    // A fixed label names its text by key; the game fills it in the player's language.
    property string textKey: ""

    property alias font: glyphs.font
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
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

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Text {
        id: glyphs

        anchors.fill: parent
        textFormat: label.textFormat === 1 ? Text.RichText : Text.PlainText
        // Rich text draws its links in the palette's blue whatever linkColor says; a colour inside the link is
        // obeyed.
        text: label.textFormat === 1 && label.text.indexOf("<a ") >= 0
              ? label.text.replace(/(<a [^>]*>)/g, "$1<font color=\"" + label.linkColor + "\">").replace(/<\/a>/g, "</font></a>")
              : label.text
        color: Theme.text
        linkColor: label.linkColor
        font.family: label.fontFamily !== "" ? label.fontFamily : Theme.fontFamily
        font.pixelSize: Theme.body
        verticalAlignment: Text.AlignVCenter
        elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
        // Right-to-left scripts shape themselves; this only decides which edge a mixed line starts from.
        horizontalAlignment: Text.AlignLeft
        onLinkActivated: link => label.linkActivated(link)
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
