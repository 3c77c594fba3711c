#include "core/Constants.h"
#include "core/Levels.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantoro::Carrom {

namespace {

// The bands of a turn's remaining time: white while it is fresh, then the three warning colours.
constexpr float FRESH = 0.97f;
constexpr float FIRST_WARNING = 0.55f;
constexpr float LAST_WARNING = 0.3f;

const Color WHITE{1, 1, 1, 1};

} // namespace

void UiManager::LoadGamePlayTheme(int themeIndex, UserType userType) {
    if (themeIndex < 0 || themeIndex >= static_cast<int>(themeData.size())) {
        Log::Warning("There is no table {0} to dress the match for", themeIndex);
        return;
    }
    const ThemeData& table = themeData[static_cast<std::size_t>(themeIndex)];
    GameManager* hub = GameManager::Instance;
    bool player = userType == UserType::PLAYER;
    bool local = hub && hub->isLocal;
    bool tournament = hub && hub->isTournamentGame;

    searchingOpponentUI.themeTitleUIView.Show();
    searchingOpponentUI.themeTitle.SetSource(table.themeTitle);
    winningScreenUI.themeTitle.SetSource(table.themeTitle);
    bool pro = hub && hub->TournamentCurrentMode == TournamentMode::TOURNAMENT_PRO;
    winningScreenUI.title1vs1.SetActive(!pro);
    winningScreenUI.titleTournament.SetActive(pro);

    gameplayTheme.gameplayBackground.SetSource(table.gameplayBackground);
    if (auto* board = gameplayTheme.carromBoard.Get())
        board->image = table.carromBoard;
    if (auto* border = gameplayTheme.carromBoardBorder.Get())
        border->image = table.carromBoardBorder;
    for (auto* glow : {hUDScreenUI.strikerGlow.Get(), hUDScreenUI.strikerGlow2.Get()})
        if (glow)
            glow->color = table.glowColor;
    hUDScreenUI.prizeMoney.SetText(std::to_string(table.themePrize));

    hUDScreenUI.playerStrikerSlider.SetActive(player);
    hUDScreenUI.prizeImage.SetActive(!local && !tournament);
    hUDScreenUI.chatButton.SetInteractable((!local || tournament) && player);
    ShowOnlineMatchControls(player);
    if (!player)
        return;
    for (const Toggle& voice : hUDScreenUI.voiceChat) {
        voice.SetIsOn(true);
        voice.SetActive(false);
    }
}

// A match is dressed before the search knows whether a phone or the computer answers it: these follow again when
// the opponent is seated. Practice is on this phone from the start.
void UiManager::ShowOnlineMatchControls(bool player) {
    GameManager* hub = GameManager::Instance;
    bool offline = Match().IsOffline() || (hub && hub->isLocal);
    hUDScreenUI.playerProfileButton.SetInteractable(!offline && player);
    hUDScreenUI.player2ProfileButton.SetInteractable(!offline && player);
    if (!player)
        return;
    hUDScreenUI.micRipple.SetActive(!offline);
    hUDScreenUI.micPicture.SetActive(!offline);
}

// Moves a bar's colour a step towards the colour of its band, from the colour it shows, so the colour approaches
// the band's a little every frame; a fresh turn shows white.
void UiManager::UpdateTimerColour(const Image& bar, float fill, bool whiteOnEdge) {
    float frame = static_cast<float>(Time().Delta());
    Color& colour = barColours.try_emplace(bar.Node(), WHITE).first->second;
    auto towards = [&](Color target, float rate) {
        colour = Color::Lerp(colour, target, std::min(1.0f, rate * frame));
    };
    if (fill > FRESH)
        colour = WHITE;
    else if (fill == FRESH)
        colour = whiteOnEdge ? WHITE : colour;
    else if (fill >= FIRST_WARNING)
        towards(AllColourForTimer[0], 2);
    else if (fill >= LAST_WARNING)
        towards(AllColourForTimer[1], 5);
    else
        towards(AllColourForTimer[2], 1);
    bar.SetColor(colour);
}

void UiManager::UpdatePlayerTimer(int id, float fillAmmount) {
    if (id < 0 || id >= static_cast<int>(hUDScreenUI.playerHudInfoUIs.size()))
        return;
    const Image& bar = hUDScreenUI.playerHudInfoUIs[static_cast<std::size_t>(id)].playerTimer;
    bar.SetFill(fillAmmount);
    UpdateTimerColour(bar, fillAmmount, false);
    if (fillAmmount > FRESH)
        CanPlayTimer = true;
    if (fillAmmount < LAST_WARNING) {
        bar.Set("playing", true);
        SetTimerTickSound(true);
    }
}

// The shooting phone's report of the running turn, on the phone that watches it.
void UiManager::SetPlayTime(float time01) {
    if (time01 >= 1) {
        EndTime();
        return;
    }
    playTime = time01;
    OnUpdateTime(1 - time01);
}

void UiManager::OnUpdateTime(float fill) {
    bool mine = Match().IsMyTurn();
    const Image& active = mine ? slider1 : slider2;
    (mine ? slider2 : slider1).SetFill(0);
    active.SetFill(fill);
    UpdateTimerColour(active, fill, true);
    // The opponent's samples come over the network and may miss the fresh band, so its first warning band arms
    // the tick too.
    bool arms = fill > FRESH || (!mine && fill >= FIRST_WARNING && fill < FRESH);
    if (arms) {
        CanPlayTimer = true;
        SetTimerTickSound(false);
    }
    if (fill < LAST_WARNING) {
        active.Set("playing", true);
        SetTimerTickSound(true);
    }
}

void UiManager::EndTime() {
    SetTimerTickSound(false);
    playTime = 1;
}

void UiManager::OnTurnEnd() {
    for (auto& slot : hUDScreenUI.playerHudInfoUIs) {
        slot.playerTimer.SetFill(0);
        slot.playerTimer.Set("playing", false);
    }
    // The watched turn's rings lie over the players' own: they empty with them.
    for (auto* bar : {&slider1, &slider2}) {
        bar->SetFill(0);
        bar->Set("playing", false);
    }
    SetTimerTickSound(false);
}

// The tick starts at most once each time a fresh turn arms it; a request while it is disarmed stays silent.
void UiManager::SetTimerTickSound(bool SetTo) {
    if (SetTo == IsSoundPlaying)
        return;
    IsSoundPlaying = SetTo;
    AudioSource* tick = TimerTickingSource.Get();
    if (!SetTo) {
        if (tick)
            tick->Stop();
        return;
    }
    if (CanPlayTimer) {
        if (tick)
            tick->Play();
        CanPlayTimer = false;
    }
}

void UiManager::UpdateScore() {
    std::vector<SeatInfo> seats = Match().Seats();
    for (int slot = 0; slot < static_cast<int>(std::min<std::size_t>(seats.size(), 2)); ++slot) {
        int seat = Match().GetUiIndex(slot);
        if (seat < 0 || seat >= static_cast<int>(seats.size()))
            continue;
        const SeatInfo& info = seats[static_cast<std::size_t>(seat)];
        PlayerHudInfoUI& box = hUDScreenUI.playerHudInfoUIs[static_cast<std::size_t>(slot)];
        box.playerScore.SetText(std::to_string(info.pocketed));
        box.queenToggle.SetIsOn(info.hasQueen);
    }
}

void UiManager::UpdateScoreBoard() {
    UpdateScore();
    std::vector<SeatInfo> seats = Match().Seats();
    UpdatePlayerInfoBox(hUDScreenUI.playerHudInfoUIs[0], seats, 0, true);
    UpdatePlayerInfoBox(hUDScreenUI.playerHudInfoUIs[1], seats, 1, true);
}

void UiManager::UpdatePlayerInfoBox(const PlayerHudInfoUI& playerHudInfoUI, const std::vector<SeatInfo>& players,
                                    int index, bool updateUiIndex) {
    if (updateUiIndex)
        index = Match().GetUiIndex(index);
    if (index < 0 || index >= static_cast<int>(players.size()))
        return;
    const SeatInfo& player = players[static_cast<std::size_t>(index)];
    playerHudInfoUI.playerName.SetText(player.localName);
    playerHudInfoUI.playerLevel.SetText(std::to_string(GetPlayerLevelFromExp(player.exp)));
    int design = 0;
    if (GameManager* hub = GameManager::Instance; hub && index < static_cast<int>(hub->playersPuckIndices.size()))
        design = hub->playersPuckIndices[static_cast<std::size_t>(index)];
    // The coin beside a player is one of his own: his design, in the colour he plays.
    playerHudInfoUI.playerCarromMenImage.SetSource(PuckSprite(design, player.blackCoins));
}

void UiManager::OnJoinedAsSpectator() {
    std::vector<SeatInfo> seats = Match().Seats();
    UpdatePlayerInfoBox(hUDScreenUI.playerHudInfoUIs[0], seats, 0, false);
    UpdatePlayerInfoBox(hUDScreenUI.playerHudInfoUIs[1], seats, 1, false);
    ToggleLoading(false);
}

void UiManager::TogglePlayerSlider(bool IsEnable) {
    StopRoutine(SliderDisableCour);
    SliderDisableCour = StartRoutine(FadeStrikerSlider(IsEnable ? 1.0f : 0.3f));
}

// Offline both players shoot from this screen, so the slider of the seat whose turn it is fades.
Routine UiManager::FadeStrikerSlider(float target) {
    int seat = Match().IsOffline() ? Match().CurrentTurnIndex() : 0;
    if (seat < 0 || seat >= static_cast<int>(hUDScreenUI.strikerSlidersCanvasGroups.size()))
        co_return;
    CanvasGroup group = hUDScreenUI.strikerSlidersCanvasGroups[static_cast<std::size_t>(seat)];
    while (std::abs(group.Alpha() - target) > 0.01f) {
        co_await NextFrame();
        float step = std::min(1.0f, 3.75f * static_cast<float>(Time().Delta()));
        group.SetAlpha(group.Alpha() + (target - group.Alpha()) * step);
    }
    group.SetAlpha(target);
}

void UiManager::ChangeSliderStriker(bool /*IsEnable*/) {
    std::vector<SeatInfo> seats = Match().Seats();
    int me = Match().MyIndex();
    if (me < 0 || me >= static_cast<int>(seats.size()))
        return;
    hUDScreenUI.sliderHandle.SetSource(
        GetSprite(seats[static_cast<std::size_t>(me)].currentSelectedStriker, true, false));
}

void UiManager::OnIsTournamentSet(bool val) {
    hUDScreenUI.prizeImage.SetActive(!val);
}

void UiManager::StopGame() {
    popup.Show(
        Constants::POPUP_LEAVE_GAME_TITLE, Constants::POPUP_LEAVE_GAME_INFO, PopUpType::OkCancel,
        [this] { OnExitMultiplayer(); }, {}, "OK", "Cancel");
}

void UiManager::OnExitMultiplayer() {
    Match().OtherPlayerHasLeaveTheGame();
    ToggleLoading(true);
    Match().PlayerLeaveGame(true);
    GameManager* hub = GameManager::Instance;
    Match().AdsForGameOver(true, hub && hub->isTournamentGame);
}

void UiManager::EndGame() {
    OnExitMultiplayer();
}

void UiManager::OnSocketMessageReceived(const std::string& value) {
    if (!Match().HasGameStarted())
        return;
    View toast = hUDScreenUI.popupMessageView;
    if (toast.IsActiveView())
        toast.Hide();
    hUDScreenUI.popupMessageText.SetText(
        showSocketMessageContentInGame ? value : std::string(Constants::POPUP_ONE_NEW_MESSAGE));
    toast.Show();
}

void UiManager::ShowWaitingForOpponentMessage(bool show) {
    if (!waitingForOpponentTextGameobject) {
        Log::Error("WaitingForOpponentTextGameobject is null");
        return;
    }
    waitingForOpponentTextGameobject.SetActive(show);
}

} // namespace Vantoro::Carrom
