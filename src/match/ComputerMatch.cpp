// The match against the computer opponent: the opponent search's timeout and the decision to fall back, the seats
// with a name from the packaged list, and the hard-opponent threshold.

#include "carrom/StrikerControls.h"
#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

namespace Vantoro::Carrom {

namespace {

// A missing hub counts as no friend challenge.
bool IsFriendChallenge(const GameManager* hub) {
    return hub && hub->curGameMode == GAME_MODE::PLAY_WITH_FRIENDS;
}

} // namespace

// OpponentFound carries the outcome of the search across the wait. A rematch with more than one
// player in the room raises it at the start, so MatchWithBot returns without doing anything;
// otherwise it is cleared, and whoever raises it during the wait keeps the computer out.
Routine GamePlayHandler::FindOpponentTimerCoroutine() {
    Log::Info("========================================== Waiting to Begin with AI "
              "==========================================");
    if (gameManager) {
        bool rematchInFullRoom = gameManager->uiManager && gameManager->uiManager->IsRematch &&
                                 NetworkManagement::RoomClient::Get().PlayerCount() > 1;
        gameManager->OpponentFound = rematchInFullRoom;
    }
    // Friends get a fixed time to turn up. Other searches draw theirs between the two limits, so
    // the computer doesn't step in after the same delay each time.
    Seconds wait = IsFriendChallenge(gameManager)
                       ? PlayWithFriendsWaitTime
                       : Chance().Range(minmumWaitForOtherPlayers, maximusWaitForOtherPlayers);
    co_await Wait(wait);
    MatchWithBot();
}

// There are three ways out: an opponent was found and nothing happens, a friend challenge is
// reported as rejected, or the search is closed and the paid match against the computer starts.
void GamePlayHandler::MatchWithBot() {
    bool found = gameManager && gameManager->OpponentFound;
    Log::Info("Opponent found: {0}, Connected players Count: {1}, Is Friend Challenge: {2}", found,
              connectedPlayers.size(), IsFriendChallenge(gameManager));
    if (found)
        return;
    if (IsFriendChallenge(gameManager)) {
        // A friend challenge is never played against the computer: nobody came, so the friend declined.
        Log::Info("<color=red>Is Friend Challenge!!</color>");
        Log::Info("==================Challenge Not Started==================");
        if (FriendSystem::Instance && FriendSystem::Instance->friendUiManager)
            FriendSystem::Instance->friendUiManager->RejectFriendChallenge("Opponent", nullptr);
        return;
    }
    Log::Info("<color=red>Start MatchWithBot</color>");
    Log::Info("========================================== Playing with AI ==========================================");
    StopFindingBot();
    StartBotGame();
}

// Raising the flag also disarms a search timer that has yet to fire, since MatchWithBot checks it
// first.
void GamePlayHandler::StopFindingBot() {
    if (gameManager)
        gameManager->OpponentFound = true;
    startGame.Stop();
}

// This is the entry that charges the stake: a bet of 100 reaches AddGoldToPlayer as -100.
// LaunchBotGame seats the same match without taking coins, so calling both for one match would
// start the seating twice but charge once.
void GamePlayHandler::StartBotGame() {
    Log::Info("StartBotGame");
    startGame.Stop();
    if (gameManager)
        gameManager->AddGoldToPlayer(-Player::PlayerData().currentBet);
    LaunchBotGame();
    // The match searched for is played here, so it is dressed for the table it was sought at, prize and all, as the
    // board start would dress a match against a human; the seating has made the match offline by now, so the
    // opponent's box opens no card.
    if (UiManager* screens = gameManager ? gameManager->uiManager : nullptr)
        screens->LoadGamePlayTheme(gameManager->isTournamentGame ? screens->currentTournamentTheme
                                                                 : screens->currentSelectedTheme,
                                   UserType::PLAYER);
}

// A start already in progress is stopped before the new one is kept in startGame, so two seatings
// don't fill the same lists.
void GamePlayHandler::LaunchBotGame() {
    startGame.Stop();
    startGame = StartRoutine(StartBotGameCoroutine());
}

// Everything before the wait is the seating: the room is left, the match turns offline and both
// seats are filled. StartBotGame loads its theme counting on that part being done, so a wait
// placed further up would break it. After the wait come the striker and the versus screen.
Routine GamePlayHandler::StartBotGameCoroutine() {
    Log::Info("START BOT GAME COROUTINE");
    CancelLateStops();
    // The room is left before the computer is seated, and a join still on its way is called off: no late joiner
    // finds this phone there.
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->StopMatchmakingWaits();
    NetworkManagement::NetworkManager::network().LeftRoom();
    // Both flags are set before the seats are filled and the screens are told, so what follows
    // already sees an offline match against the computer.
    practiceWithAI = true;
    MultiplayerManager::isOffline = true;
    playerInfo.clear();
    connectedPlayers.clear();

    const auto& profile = Player::PlayerData();
    PlayerNetworkInfo local;
    local.localName = profile.playerName;
    local.exp = profile.experience;
    local.playerID = profile.playerServerId;
    local.userID = profile.uniqueID;
    local.currentSelectedPuck = profile.currentCarromMen;
    local.currentSelectedStriker = profile.currentStriker;
    // The local player takes seat 0 and the computer seat 1, matching the order in which both
    // lists are filled below.
    myIndex = 0;

    // The computer's coins never look like the player's.
    int design = Chance().Range(0, PUCK_DESIGNS);
    // A clash is settled without a second draw: a player with design 0 meets design 1, and a
    // player with any other design meets design 0.
    if (design == profile.currentCarromMen)
        design = profile.currentCarromMen == 0 ? 1 : 0;
    // The upper bound of the draw is exclusive, so the list's size is a valid limit. With an empty
    // list the opponent gets a blank entry and the match still goes ahead, with an error in the
    // log.
    BotInfo name = botInfos.empty()
                       ? BotInfo{}
                       : botInfos[static_cast<std::size_t>(Chance().Range(0, static_cast<int>(botInfos.size())))];
    if (botInfos.empty())
        Log::Error("There is no name for the computer opponent");
    PlayerNetworkInfo bot;
    bot.localName = name.localName;
    // The experience comes from the account that GetBotServerDetails asked for; until that answer
    // is in, it is 0.
    bot.exp = botServerInfo ? botServerInfo->experience : 0;
    bot.playerID = std::string(Constants::_ID_FOR_BOT);
    bot.userID = name.userName;
    bot.currentSelectedPuck = design;
    bot.isAI = true;

    // This list has to be filled before playerInfo, because seat 0 takes its uniqueID from the
    // first entry.
    connectedPlayers = {{0, "", local}, {0, "", bot}};
    // Design 0 plays black and a higher one white, and the computer takes the other colour. A
    // player with design 3 is white, so the computer is black.
    auto localColor = profile.currentCarromMen > 0 ? PlayerInfo::ColorType::WHITE : PlayerInfo::ColorType::BLACK;
    auto botColor =
        localColor == PlayerInfo::ColorType::WHITE ? PlayerInfo::ColorType::BLACK : PlayerInfo::ColorType::WHITE;
    playerInfo = {PlayerInfo(local, 0, localColor, connectedPlayers[0].uniqueID, {}, false),
                  PlayerInfo(bot, 1, botColor, std::string(Constants::BOT_UNIQUE_ID), {}, false)};
    Log::Info("<color=cyan>Player info 0 : {0}</color>", ToText(playerInfo[0]));

    if (gameManager) {
        gameManager->SetPlayerCamera(0);
        gameManager->AddPlayerToServer(std::string(Constants::_ID_FOR_BOT));
    }
    // The opponent's box shows the entry's userName; the seat carries its localName.
    if (UiManager* screens = gameManager ? gameManager->uiManager : nullptr)
        screens->UpdateOpponentUIDetails(playerInfo[1].playerData.userID, nullptr);
    // StopFindingBot has raised this already when the search led here, but a start made directly
    // through LaunchBotGame doesn't pass through it.
    if (gameManager)
        gameManager->OpponentFound = true;

    co_await Wait(BOT_SEATING_WAIT);
    // The screens are looked up again, since the pointer taken before the wait may no longer hold.
    UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
    if (strikerControls)
        strikerControls->SetUpStriker();
    Log::Info("PLAYING BOT GAME");
    // The versus screen shows the stake this match was paid for, which goes into the prize; practice stakes
    // nothing.
    bool staked = gameManager && !gameManager->isLocal;
    if (screens)
        screens->OnOpponentFound(SeatInfos(), staked ? Player::PlayerData().currentBet : 0);
}

// Practice goes straight to the board: no coins are taken, no room is left and no versus screen is
// awaited. isOffline is only logged, so a caller who needs it set must do that itself.
void GamePlayHandler::StartOfflineGame() {
    Log::Info("StartOfflineGame(),isoffline : {0}", MultiplayerManager::isOffline);
    auto& profile = Player::PlayerData();
    // The bet is cleared in the profile itself, so a stake chosen earlier doesn't carry over into
    // practice.
    profile.currentBet = 0;
    PlayerNetworkInfo bot;
    if (!botInfos.empty())
        bot.localName =
            botInfos[static_cast<std::size_t>(Chance().Range(0, static_cast<int>(botInfos.size())))].localName;
    bot.currentSelectedPuck = Chance().Range(0, PUCK_DESIGNS);
    bot.isAI = true;

    playerInfo.clear();
    PlayerNetworkInfo local;
    local.localName = profile.playerName.empty() ? std::string("Player 1") : profile.playerName;
    local.currentSelectedPuck = profile.currentCarromMen;
    local.currentSelectedStriker = profile.currentStriker;
    auto localColor = profile.currentCarromMen > 0 ? PlayerInfo::ColorType::WHITE : PlayerInfo::ColorType::BLACK;
    auto botColor =
        localColor == PlayerInfo::ColorType::WHITE ? PlayerInfo::ColorType::BLACK : PlayerInfo::ColorType::WHITE;
    // The seats carry the fixed ids "0" and "1", as no server ids are needed for a match on this
    // phone.
    playerInfo = {PlayerInfo(local, 0, localColor, "0", {}, false), PlayerInfo(bot, 1, botColor, "1", {}, false)};

    practiceWithAI = true;
    connectedPlayers = {{0, "", local}, {0, "", bot}};
    UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
    if (gameManager)
        gameManager->OpponentFound = true;
    if (screens)
        screens->UpdateOpponentUIDetails(bot.localName, nullptr);
    if (strikerControls)
        strikerControls->SetUpStriker();
    // The seat index, the camera and the striker are all settled before StartGame, which comes
    // last and opens with seat 0, the local player.
    myIndex = 0;
    if (strikerControls)
        strikerControls->ResetSliders();
    if (gameManager)
        gameManager->SetPlayerCamera(0);
    if (screens)
        screens->OnTurnEnd();
    if (strikerControls)
        strikerControls->StopStrikerAim();
    StartGame(0);
}

// A failed request or an unreadable reply leaves the threshold as it was.
void GamePlayHandler::SetWinStreakForAIDifficulty() {
    if (!WebService::Instance || !gameManager)
        return;
    // The answer may come after the handler is gone, so the callback holds a weak handle and tests
    // it before writing.
    Weak<GamePlayHandler> self = this;
    WebService::Instance->SendRequest(
        gameManager->GET_HARD_AI_URL(), "",
        [self](bool ok, const std::string& text) {
            auto reply = ok && self ? ReadRecord<HardAIInfo>(text) : std::nullopt;
            if (!reply)
                return;
            self->winStreaForhardAIActivation = reply->data.winStreakForHardAI;
            Log::Info("Win streak for hard AI: {0}", self->winStreaForhardAIActivation);
        },
        "GET", false);
}

// The record is copied because the pointer is valid only during the callback.
// StartBotGameCoroutine reads it while seating, so an answer that comes later has no effect on
// that seat's experience.
void GamePlayHandler::GetBotServerDetails() {
    Log::Info("Getting the computer opponent's account: {0}", Constants::_ID_FOR_BOT);
    if (!gameManager)
        return;
    Weak<GamePlayHandler> self = this;
    gameManager->GetUserDetails(std::string(Constants::_ID_FOR_BOT), [self](bool ok, const GetPlayerInfo* record) {
        if (ok && record && self)
            self->botServerInfo = *record;
    });
}

// The threshold itself already counts as hard: with a threshold of 5, a streak of 4 gives MEDIUM
// and a streak of 5 gives HARD. EASY is never chosen here.
void GamePlayHandler::SetAIDifficulty(const PlayerNetworkInfo& playerNetworkInfo) {
    AIDifficulty =
        playerNetworkInfo.winStreak < winStreaForhardAIActivation ? AIDifficultyType::MEDIUM : AIDifficultyType::HARD;
}

} // namespace Vantoro::Carrom
