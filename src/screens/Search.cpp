/*
 * Drives the opponent search on screen, from its start to a match or an exit.
 * ShowSearchOpponentScreen picks one of two screens by the hub's tournament flag and starts the
 * avatar strip, the cycling text and the opponent timer. OnOpponentFound stops the strip and the
 * text, fills the opponent's slot, then starts the stakes routine and the match. The routines'
 * handles are members, so a later step can stop what an earlier one started. On these screens slot
 * 0 is the local player and slot 1 the opponent.
 */
#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Levels.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "match/GameManager.h"
#include "screens/UIFxManager.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantoro::Carrom {

namespace {

bool Tournament() {
    return GameManager::Instance && GameManager::Instance->isTournamentGame;
}

// A picture, or the default one when there is none (the slot's own art shows through an empty picture).
void ShowPicture(const Image& image, const std::shared_ptr<Texture>& picture) {
    if (picture)
        image.SetTexture(*picture);
    else
        image.SetSource("");
}

// The remainder keeps any non-negative counter inside the list: with 4 texts, counter 5 gives text
// 1. The list must hold at least one text.
std::string SearchingText(int counter) {
    const auto& texts = Constants::SEARCHING_SCREEN_TEXT;
    return std::string(texts[static_cast<std::size_t>(counter) % texts.size()]);
}

} // namespace

void UiManager::ShowSearchOpponentScreen() {
    Match().PlaySfx(ScreenSound::searchOpponent, true);
    bool tournament = Tournament();
    SearchingOpponentUI& screen = tournament ? tournamentSearchingOpponentUI : searchingOpponentUI;
    PlayerHudInfoUI& opponent = screen.playerHudInfoUIs[1];
    opponent.playerName.SetText(Constants::LOCAL_SEARCHING_STRING);
    if (tournament) {
        GetEngine().Views().Send(Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE);
        const PlayerData& me = Player::PlayerData();
        screen.playerHudInfoUIs[0].playerName.SetText(me.playerName);
        screen.playerHudInfoUIs[0].playerLevel.SetText(std::to_string(GetPlayerLevelFromExp(me.experience)));
        screen.playerHudInfoUIs[0].playerAvatar.SetSource(playerInfoBarUI.playerPhoto.Source());
        opponent.playerLevel.SetText("?");
    } else {
        // Both slots show the same stake, and the prize is the two together: a bet of 500 gives a
        // prize label of 1000.
        std::int64_t bet = GameManager::Bet(currentSelectedTheme);
        for (auto& slot : screen.playerHudInfoUIs)
            slot.betAmount.SetText(Extensions::ToStringAbb(bet, true));
        screen.prizeMoney.SetText(std::to_string(2 * bet));
        GetEngine().Views().Send(Constants::SHOW_SEARCH_SCREEN_GE);
        screen.coinPanel.SetActive(false);
    }
    screen.backButton.SetActive(true);
    screen.vsPanel.SetActive(false);
    screen.searchingPanel.SetActive(true);

    opponent.scrollAvatarParent.SetActive(true);
    opponent.playerAvatar.SetActive(false);
    // A strip or text left from an earlier search is stopped first. Otherwise two routines would
    // write to the same slot and label, and the handle of the older one would be lost.
    StopAvatarAnim();
    searchAvatarCoroutine = StartRoutine(ScrollSearchingAvatars(opponent));

    auto status = Widget::Optional<Label>(screen.searchingPanel.Node(), "searchingText");
    // The counter is not reset between searches, so each new search opens with the text after the
    // last one used.
    status.SetText(SearchingText(counterSearchText));
    ++counterSearchText;
    AnimateSearchingText(4, status);

    // Only one opponent timer may run. CancelMatchmaking stops it through this handle when the
    // search ends early.
    StopRoutine(opponentTimerCoroutine);
    opponentTimerCoroutine = StartRoutine(Match().FindOpponentTimerCoroutine());
}

// Brings the counter back to 0 once it has passed the last text, then starts one wait of `time`
// seconds. With 4 texts, showing text 3 leaves the counter at 4, and this call makes it 0.
void UiManager::AnimateSearchingText(float time, Label label) {
    if (counterSearchText >= static_cast<int>(Constants::SEARCHING_SCREEN_TEXT.size()))
        counterSearchText = 0;
    searchTextCoroutine = StartRoutine(CycleSearchingText(time, std::move(label)));
}

// One step of an endless chain: wait, show the next text, fade it in over a second, then start the
// following step through AnimateSearchingText. That call stores the new step's handle in
// searchTextCoroutine, so StopAvatarAnim reaches whichever step is waiting. The label is taken by
// value because the routine outlives the call that started it.
Routine UiManager::CycleSearchingText(float time, Label label) {
    co_await Vantoro::Wait(time);
    label.SetText(SearchingText(counterSearchText));
    label.SetOpacity(0);
    Tween(*this, 1, [label](float progress) { label.SetOpacity(progress); });
    ++counterSearchText;
    AnimateSearchingText(time, label);
}

// Three pictures on a strip that rises through the slot's window: once it has risen one and a half pictures it
// drops back by one, and the pictures move up a place with the next of the shuffled list coming in below.
Routine UiManager::ScrollSearchingAvatars(PlayerHudInfoUI slot) {
    co_await Vantoro::Wait(0.25);
    // The shuffle reorders this copy and leaves searchingAvatars as it was; the copy also lasts as
    // long as the routine does.
    std::vector<std::string> list = searchingAvatars;
    // With fewer pictures than slots the strip stays still. The check also keeps n above zero for
    // the remainders below.
    if (list.size() < slot.avatars.size())
        co_return;
    slot.content.Set("y", 0.0);
    Extensions::Shuffle(list);
    for (std::size_t k = 0; k < slot.avatars.size(); ++k)
        slot.avatars[k].SetSource(list[k]);
    const int n = static_cast<int>(list.size());
    int next = 3;
    float progress = 0;
    const float step = static_cast<float>(AsNumber(slot.avatars[0].Get("height")));
    const float top = 2 * step;
    // There is no way out of this loop from inside; the strip moves until StopAvatarAnim stops the
    // routine.
    while (true) {
        progress += static_cast<float>(Time().Delta()) * searchImagesScrollSpeed;
        // The clamp limits the rise to two pictures even after a very long frame, so one drop of a
        // picture per frame is enough.
        float risen = top * std::clamp(progress, 0.0f, 1.0f);
        // With pictures 100 high, top is 200. A progress of 0.76 gives a rise of 152, past 150, so
        // progress becomes 0.26 and the rise 52: the strip has dropped by exactly one picture and
        // keeps its 52 pixels of travel. A height of 0 never passes this test, so top does not
        // divide as zero.
        if (risen > 1.5f * step) {
            next = (next + 1) % n;
            progress = (risen - step) / top;
            risen -= step;
            // Adding n keeps the index from going negative when next has wrapped. With n = 5 and
            // next = 0 the slots show 3, 4 and 0.
            slot.avatars[0].SetSource(list[static_cast<std::size_t>((n + next - 2) % n)]);
            slot.avatars[1].SetSource(list[static_cast<std::size_t>((n + next - 1) % n)]);
            slot.avatars[2].SetSource(list[static_cast<std::size_t>(next)]);
        }
        // The strip rises: up the screen is down the widget tree's y.
        slot.content.Set("y", static_cast<double>(-risen));
        co_await NextFrame();
    }
}

// Ends the strip and the text together. The opponent timer has its own handle and keeps running.
void UiManager::StopAvatarAnim() {
    StopRoutine(searchAvatarCoroutine);
    StopRoutine(searchTextCoroutine);
}

// Shows the opponent and starts the match. The search sound and both animations stop first, so
// nothing keeps scrolling behind the opponent's picture.
void UiManager::OnOpponentFound(const std::vector<SeatInfo>& playerInfos, int betAmount) {
    Match().StopSfx();
    Match().PlaySfx(ScreenSound::opponentFound, false);
    bool tournament = Tournament();
    SearchingOpponentUI& screen = tournament ? tournamentSearchingOpponentUI : searchingOpponentUI;
    screen.vsPanel.SetActive(true);
    screen.searchingPanel.SetActive(false);
    // Until an online match starts, its player may still go back, and nothing is staked; the computer's match
    // has taken its stake already.
    screen.backButton.SetActive(!Match().IsOffline());
    StopAvatarAnim();
    PlayerHudInfoUI& opponent = screen.playerHudInfoUIs[1];
    opponent.scrollAvatarParent.SetActive(false);
    opponent.playerAvatar.SetActive(true);

    // The opponent's place in playerInfos. Offline it is 1. Online it is the seat that isn't ours:
    // with MyIndex() 1 it is 0, with MyIndex() 0 it stays 1. A tournament asks the match for it.
    int seat = 1;
    if (tournament)
        seat = Match().GetUiIndex(1);
    else if (!Match().IsOffline() && Match().MyIndex() != 0)
        seat = 0;
    UpdatePlayerInfoBox(opponent, playerInfos, seat, false);
    // Now it is known whether a phone or the computer plays the other seat.
    ShowOnlineMatchControls(!GameManager::Instance || GameManager::Instance->userType == UserType::PLAYER);

    StopRoutine(opponentFoundCoroutine);
    // The stakes begin to move 1.5 seconds later, while StartCarromGame below is called at once.
    opponentFoundCoroutine = StartRoutine(OpponentFoundRoutine(betAmount, 1.5f));
    if (GameManager* hub = GameManager::Instance) {
        hub->isFindingTournamentOpponent = false;
        hub->isFindingGameOpponent = false;
    }
    Match().StartCarromGame();
}

// The stakes: both count down into the prize while their coins fly to it.
Routine UiManager::OpponentFoundRoutine(int betAmount, float wait) {
    co_await Vantoro::Wait(wait);
    // A tournament shows no stakes, so its screen goes straight to the timed return to the
    // searching panel.
    if (Tournament()) {
        OnSearchScreenHide(2);
        co_return;
    }
    SearchingOpponentUI& screen = searchingOpponentUI;
    // The count lasts 0.3 seconds longer than the first coin trail, or just 0.3 seconds when there
    // are no trails.
    float length = (screen.coinAnimationData.empty() ? 0.0f : screen.coinAnimationData[0]->animationTime) + 0.3f;
    Label prize = screen.prizeMoney;
    Tween(*this, length, [prize, betAmount](float progress) {
        auto value = static_cast<std::int32_t>(2.0f * static_cast<float>(betAmount) * progress);
        prize.SetText(Extensions::ToStringAbb(value, true));
    });
    std::array<Label, 2> stakes = {screen.playerHudInfoUIs[0].betAmount, screen.playerHudInfoUIs[1].betAmount};
    // Both tweens have the same length, so the coins shown add up. With a bet of 500 at progress
    // 0.25 the prize reads 250 and each stake 375: 1000 in all.
    Tween(*this, length, [stakes, betAmount](float progress) {
        auto value = static_cast<std::int32_t>(static_cast<float>(betAmount) * (1 - progress));
        for (auto& stake : stakes)
            stake.SetText(Extensions::ToStringAbb(value, true));
    });
    screen.vsPanel.SetActive(false);
    screen.coinPanel.SetActive(true);
    UIFxManager* effects = GameManager::Instance ? GameManager::Instance->uiFxManager : nullptr;
    // Without the effects the numbers still count, as their tweens are already running; only the
    // flying coins are left out.
    if (!effects)
        co_return;
    for (auto& trail : screen.coinAnimationData)
        effects->ShowCoinAnimation(*trail, [this] { StopRoutine(opponentFoundCoroutine); });
}

// A new call replaces a pending one, so the delay of the last call decides when the panel returns.
void UiManager::OnSearchScreenHide(float hideStartTime) {
    StopRoutine(searchHideCoroutine);
    searchHideCoroutine = StartRoutine(ReturnToSearchingPanel(hideStartTime));
}

// Puts the panels back as the next search expects them, one second after hideStartTime: a value of
// 2 waits 3 seconds. The tournament flag is read after the wait, so its value at that moment picks
// the screen and the game mode.
Routine UiManager::ReturnToSearchingPanel(float hideStartTime) {
    co_await Vantoro::Wait(hideStartTime + 1);
    GameManager* hub = GameManager::Instance;
    if (Tournament()) {
        Match().UpdateCurrentGameMode(GameMode::TOURNAMENT);
        tournamentSearchingOpponentUI.vsPanel.SetActive(false);
        tournamentSearchingOpponentUI.searchingPanel.SetActive(true);
    } else {
        Match().UpdateCurrentGameMode(isChallengingFriend ? GameMode::CHALLENGER_GAME : GameMode::ONE_VS_ONE);
        searchingOpponentUI.vsPanel.SetActive(false);
        searchingOpponentUI.searchingPanel.SetActive(true);
        if (isChallengingFriend) {
            if (hub)
                hub->TournamentCurrentMode = TournamentMode::MATCH_WITH_FRIEND;
            GetEngine().Prefs().SetInt(std::string(Constants::CURRENT_GAME_MODE_PREF), 3);
        }
    }
    // OnOpponentFound hides this button for a match against the computer, so it has to be shown
    // again.
    searchingOpponentUI.backButton.SetActive(true);
    Match().StopSfx();
    ToggleLoading(false);
}

// A one-against-one search goes back to the table choice it came from; the hub sends a tournament's search where
// its road leads.
void UiManager::OnSearchScreenExit() {
    // Read before ExitSearchScreen, so that the choice below rests on the search being left, even
    // if that call changes the flag.
    bool tournament = Tournament();
    Match().ExitSearchScreen();
    Match().StopSfx();
    StopAvatarAnim();
    ToggleLoading(false);
    if (!tournament && !isChallengingFriend) {
        GetEngine().Views().Send(Constants::SHOW_THEMES_GE);
        ShowTable(currentSelectedTheme);
    }
}

// The tournament's search screen is cleared too: it would show the last opponent's level and picture.
void UiManager::ResetOpponentUI() {
    OpponentAvatar.reset();
    for (SearchingOpponentUI* screen : {&searchingOpponentUI, &tournamentSearchingOpponentUI}) {
        PlayerHudInfoUI& opponent = screen->playerHudInfoUIs[1];
        opponent.playerName.SetText(Constants::LOCAL_SEARCHING_STRING);
        opponent.playerLevel.SetText("?");
        ShowPicture(opponent.playerAvatar, defaultProfilePic);
    }
}

void UiManager::UpdateOpponentUIDetails(const std::string& playerName, const std::shared_ptr<Texture>& opponentPic) {
    PlayerHudInfoUI& opponent = hUDScreenUI.playerHudInfoUIs[1];
    opponent.playerName.SetText(playerName);
    // Falls back twice: to the default picture when the opponent has none, and to the slot's own
    // art when there is no default either.
    ShowPicture(opponent.playerAvatar, opponentPic ? opponentPic : defaultProfilePic);
}

// Crops the picture, loads it into a new texture and shows it on all four screens that have an
// opponent slot. Each failure returns before OpponentAvatar or a slot is touched, so what was
// shown before stays.
void UiManager::SetOppenentImage(bool IsSuccesful, const std::string& Image) {
    if (!IsSuccesful)
        return;
    auto cropped = Extensions::GetCroppedImage(Image);
    if (!cropped)
        return;
    auto picture = std::make_shared<Texture>(2, 2);
    if (!picture->LoadImage(cropped->EncodeToPng()))
        return;
    picture->Apply();
    OpponentAvatar = picture;
    for (auto* slot : {&searchingOpponentUI.playerHudInfoUIs[1], &tournamentSearchingOpponentUI.playerHudInfoUIs[1],
                       &hUDScreenUI.playerHudInfoUIs[1], &winningScreenUI.playerHudInfoUIs[1]})
        slot->playerAvatar.SetTexture(*picture);
}

// Forgets the stored picture only. The slots keep what they show until ResetOpponentUI or a new
// picture changes them.
void UiManager::OnClientDisconnected() {
    OpponentAvatar.reset();
}

} // namespace Vantoro::Carrom
