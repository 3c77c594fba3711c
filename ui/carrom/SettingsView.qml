import QtQuick
import "../controls"

// Settings: the two volumes, the language, the account (links with the social accounts and the logout) and the
// information pages, practice or going online, and the version. The account and information cards show only
// while the player is online.
ViewBase {
    id: settings

    kind: "slide"
    anchors.fill: parent

    ScreenHeader {
        id: header
        y: 8
        title: "Settings"
        titleKey: "SETTINGS"
        backName: "settingsBack"
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sections.height + Theme.spacing * 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            x: Theme.spacing * 2
            y: Theme.spacing
            width: settings.width - 2 * x
            spacing: Theme.spacing * 2

            SettingRow {
                width: parent.width
                title: "Sound"
                titleKey: "SOUND"
                bodyHeight: 148

                Column {
                    x: Theme.spacing
                    width: parent.width - 2 * x
                    spacing: 4
                    VolumeRow {
                        width: parent.width
                        sliderName: "sfxSlider"
                        caption: "Sound Effects"
                        captionKey: "SOUND_EFFECTS"
                        icon: "ui/sound_on.svg"
                    }
                    VolumeRow {
                        width: parent.width
                        sliderName: "musicSlider"
                        caption: "Music"
                        captionKey: "MUSIC"
                        icon: "ui/music.svg"
                    }
                }
            }

            SettingRow {
                width: parent.width
                title: "Language"
                titleKey: "LANGUAGE"
                bodyHeight: 88

                Row {
                    id: languages
                    anchors.centerIn: parent
                    spacing: Theme.spacing * 1.5
                    readonly property real buttonWidth: (sections.width - Theme.spacing * 7) / 3
                    GameButton {
                        objectName: "languageEnglish"
                        width: languages.buttonWidth
                        height: 52
                        variant: "secondary"
                        text: "English"
                    }
                    GameButton {
                        objectName: "languageHindi"
                        width: languages.buttonWidth
                        height: 52
                        variant: "secondary"
                        text: "हिन्दी"
                    }
                    GameButton {
                        objectName: "languageArabic"
                        width: languages.buttonWidth
                        height: 52
                        variant: "secondary"
                        text: "العربية"
                    }
                }
            }

            SettingRow {
                objectName: "accountsTab"
                width: parent.width
                title: "Accounts"
                titleKey: "ACCOUNTS"
                bodyHeight: 184

                Row {
                    id: links
                    x: Theme.spacing
                    spacing: Theme.spacing * 2
                    readonly property real buttonWidth: (sections.width - Theme.spacing * 8) / 2
                    LinkButton {
                        objectName: "facebookButton"
                        width: links.buttonWidth
                    }
                    LinkButton {
                        objectName: "googleButton"
                        width: links.buttonWidth
                    }
                }
                KeyedButton {
                    objectName: "logoutButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: parent.width - Theme.spacing * 2
                    height: 56
                    variant: "danger"
                    text: "Log Out"
                    captionKey: "LOG_OUT"
                }
            }

            SettingRow {
                objectName: "infoTab"
                width: parent.width
                title: "Info"
                titleKey: "INFO"
                bodyHeight: 208

                Column {
                    x: Theme.spacing
                    width: sections.width - Theme.spacing * 6
                    spacing: Theme.spacing
                    KeyedButton {
                        objectName: "privacyPolicyButton"
                        width: parent.width
                        height: 50
                        variant: "secondary"
                        text: "Privacy Policy"
                        captionKey: "PRIVACY_POLICY"
                    }
                    KeyedButton {
                        objectName: "termsButton"
                        width: parent.width
                        height: 50
                        variant: "secondary"
                        text: "Terms and Conditions"
                        captionKey: "TERMS_AND_CONDITIONS"
                    }
                    KeyedButton {
                        objectName: "moreGamesButton"
                        width: parent.width
                        height: 50
                        variant: "secondary"
                        text: "More Games"
                        captionKey: "MORE_GAMES"
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.spacing * 2
                KeyedButton {
                    objectName: "practiceButton"
                    width: (parent.width - parent.spacing) / 2
                    variant: "secondary"
                    text: "Practice"
                    captionKey: "PRACTICE"
                    iconSource: "../../assets/ui/play.svg"
                }
                KeyedButton {
                    objectName: "goOnlineButton"
                    width: (parent.width - parent.spacing) / 2
                    text: "Go Online"
                    captionKey: "GO_ONLINE"
                }
            }

            GameLabel {
                objectName: "versionText"
                width: parent.width
                height: 28
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.caption
                color: Theme.textFaint
            }
        }
    }
}
