import QtQuick
import "controls"
import "carrom"

// The carrom app's scene view: every screen of the game, the shared popups and the loader, which sit above all.
// The screens are views of the game's view framework, named as the game knows them; the game moves between them.
Item {
    id: game

    property size designSize: Qt.size(540, 960)

    anchors.fill: parent

    Art {
        anchors.fill: parent
        art: "carrom/boards/background_0.svg"
        fillMode: Image.PreserveAspectCrop
    }
    // The room darkens towards its edges, so the screens' panels stand out.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.08, 0.02, 0.05, 0.55) }
            GradientStop { position: 0.4; color: Qt.rgba(0.08, 0.02, 0.05, 0.1) }
            GradientStop { position: 1; color: Qt.rgba(0.08, 0.02, 0.05, 0.7) }
        }
    }

    HomeView {
        objectName: "homeView"
    }

    ThemesView {
        objectName: "themeSelectionView"
    }

    SearchView {
        objectName: "searchingOpponentView"
    }

    SearchView {
        objectName: "tournamentSearchingOpponentView"
        tournament: true
    }

    HudView {
        id: hud
        objectName: "hudScreenView"
    }

    QuickChatView {
        objectName: "quickChatView"
        bannerRoom: hud.bannerRoom
    }

    // The own profile also opens over the match, which it then hides behind a dark ground.
    ProfileView {
        objectName: "playerViewInfo"
        overMatch: hud.shown
    }

    SettingsView {
        objectName: "settingsScreenView"
    }

    ResultView {
        objectName: "winningScreenView"
    }

    QuickChatView {
        objectName: "resultChatView"
        names: "result"
        phraseCount: 26
    }

    FriendsView {
        objectName: "friendsView"
        topInset: notice.visible ? notice.progress * notice.height : 0
    }

    InboxView {
        objectName: "messagingUIView"
    }

    TournamentEnterView {
        objectName: "tournamentEnterInfoView"
    }

    LeaderboardView {
        objectName: "leaderboardUIView"
    }

    StoreView {
        objectName: "storeView"
    }

    PlayerInfoView {
        objectName: "playerInfoView"
    }

    InfoBarView {
        objectName: "infoBarView"
    }

    TournamentRewardView {
        objectName: "tournamentEndScreen"
    }

    OpponentProfileView {
        objectName: "opponentProfileView"
    }

    NotificationView {
        id: notice
        objectName: "notificationView"
    }

    DailyRewardView {
        objectName: "dailyRewardView"
    }

    LoginView {
        objectName: "loginScreenView"
    }

    SignUpView {
        objectName: "signUpScreenView"
    }

    ConnectivityPanel {
        objectName: "connectivityPanel"
    }

    // The popups sit above the loader: a question asked half way through a request (the account link's) stays
    // answerable while the loader holds the screen.
    LoaderOverlay {
        objectName: "loaderScreen"
        captionName: "loadingScreenText"
    }

    LoaderOverlay {
        objectName: "loaderScreenTransparent"
        captionName: "loadingScreenTextTransparent"
        transparent: true
    }

    PopupView {
        objectName: "popup"
    }

    PopupView {
        objectName: "popupBig"
        big: true
    }
}
