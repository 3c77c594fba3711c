import QtQuick
import "controls"

// The carrom app's scene view: every screen of the game, the shared popups and the loader, which sit above all.
Item {
    id: game

    property size designSize: Qt.size(540, 960)

    anchors.fill: parent

    Image {
        anchors.fill: parent
        source: "../assets/carrom/boards/background_0.svg"
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
    }

    ViewBase {
        id: homeView
        objectName: "homeView"
        anchors.fill: parent

        Image {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.06
            width: parent.width * 0.7
            height: width * 0.5
            source: "../assets/ui/logo.svg"
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
        }

        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.06
            width: parent.width * 0.86
            height: width
            source: "../assets/carrom/boards/board_0.svg"
            sourceSize.width: width * 2
            sourceSize.height: height * 2
        }
    }

    PopupView {
        objectName: "popup"
    }

    PopupView {
        objectName: "popupBig"
        big: true
    }

    LoaderOverlay {
        objectName: "loaderScreen"
        captionName: "loadingScreenText"
    }
}
