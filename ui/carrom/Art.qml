import QtQuick
import "../controls"

// A picture of the game's art by its path below assets/ ("ui/coin.svg"), sharp at its shown size. The game may
// also set `source` to a full address (a texture); an empty source shows nothing.
Image {
    property string art: ""

    source: art === "" ? "" : "../../assets/" + art
    sourceSize.width: width * Theme.pixelScale
    sourceSize.height: height * Theme.pixelScale
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    asynchronous: true
}
