#pragma once
// The one component that drives every carrom screen. It holds the screens' records, the two shared popups, the
// loader overlay and the art the screens share, and moves between screens by navigation events.
//
// This header grows with the screens; for now it carries what the core and the match need of it: the popups, the
// default and opponent pictures, the picture download, and the screen steps of a match (MatchScreens.cpp).

#include "core/Popup.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {
class Texture;
}

namespace Vantoro::Carrom {

struct PlayerInfo;
enum class UserType;

// Where a quick-chat bubble shows.
enum class ChatBoxLocation { HUD = 0, ONE_VS_ONE_WIN_SCREEN = 1, TOURNAMENT_WIN_SCREEN = 2 };

class UiManager : public Component {
public:
    Popup popup;
    Popup popupBig;
    // The picture shown when a player has none; readable as pixels.
    std::shared_ptr<Texture> defaultProfilePic;
    // The opponent's picture, absent until set.
    std::shared_ptr<Texture> OpponentAvatar;

    // The table chosen for a one-against-one match, and the board of a tournament or room-started match.
    int currentSelectedTheme = 0;
    int currentTournamentTheme = 0;
    // The current search is for a rematch.
    bool IsRematch = false;
    // The turn timer's tick is playing.
    bool IsSoundPlaying = false;

    // The screen steps of a match. The loader overlay: transparent or opaque, with a caption.
    virtual void ToggleLoading(bool show, bool isTransparent = false, std::string loadingText = {});
    // The timer ring of a display place (0 is always the local player), filled from 1 down to 0.
    virtual void UpdatePlayerTimer(int id, float fillAmmount);
    // The other phone's turn clock, as the share of the turn that has passed.
    virtual void SetPlayTime(float time01);
    // Empties both timer rings and stops the tick.
    virtual void OnTurnEnd();
    virtual void SetTimerTickSound(bool SetTo);
    virtual void UpdateScore();
    virtual void UpdateScoreBoard();
    // The versus panel with both seats; it starts the match at once (GamePlayHandler::StartCarromGame).
    virtual void OnOpponentFound(const std::vector<PlayerInfo>& playerInfos, int betAmount);
    // The opponent's box: its name, and its picture or the default one.
    virtual void UpdateOpponentUIDetails(const std::string& playerName, std::shared_ptr<Texture> opponentPic);
    virtual void SetRematchButtonInteractablity(const std::vector<PlayerInfo>& playerList);
    // The result screen, which pays the winner's own phone.
    virtual void ShowGameWin(const std::vector<PlayerInfo>& playerList, int winIndex, int pucksCount);
    // Dresses the match in a table.
    virtual void LoadGamePlayTheme(int themeIndex, UserType userType);
    virtual void UpdateUserCoins();
    virtual void UpdateSettingsScreenUI();
    // Lowers the loader, stops the tick, leaves the room and shows the home screen.
    virtual void OnExitGame();
    virtual void OnInternetRetry(bool isConn);
    // Asks the server for the local player's record and takes its coins.
    virtual void UpdatePlayerInfo();
    // Sets the settings screen's effects and music sliders.
    virtual void UpdateAudioUI(float sfx, float music);
    // Shows the bubble of a seat: canned text or emoji number index; hides it 4 s later.
    virtual void ShowChatbox(int playerIndex, bool isText, int index, ChatBoxLocation chatLocation);

    // Downloads a picture and hands it over as Base64 PNG text: (false, "") to the first callback on a failure,
    // (true, text) to the first and (true, text, ID) to the second on success. Either callback may be empty. Only
    // http and https links are fetched.
    void GetProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                       std::function<void(bool, std::string, std::string)> callback2, std::string ID);

private:
    Routine FetchProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                            std::function<void(bool, std::string, std::string)> callback2, std::string ID);
    RoutineHandle playerAvatarCoroutine;
};

} // namespace Vantoro::Carrom
