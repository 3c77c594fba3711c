/*
 * Fills the card that shows another player's name, picture, equipment, level and statistics, and
 * runs its friend buttons. ShowPlayer fetches the record by id, while ShowRecord takes one already
 * in hand; both blank the card first, note the id in shownFor and fill it through
 * AddOpponentsDetails. During a started match some of the record's values give way to those of the
 * opponent's seat. The picture comes later through a callback, and the friend buttons change when
 * FriendSystem reports a result.
 */
#include "services/social/OpponentProfile.h"

#include "core/Extensions.h"
#include "core/Levels.h"
#include "core/WebService.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MatchPaths.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"

namespace Vantoro {

using Carrom::GameManager;
using Carrom::UiManager;

// Both friend results are subscribed to here, once; if no FriendSystem exists at this moment,
// neither handler is added.
void OpponentProfile::Start() {
    if (FriendSystem* client = FriendSystem::Instance) {
        forLife += client->onAddFriend.Add([this](bool ok) { OnFriendAdded(ok); });
        forLife += client->onRemoveFriend.Add([this](bool ok) { OnFriendRemoved(ok); });
    }
}

std::string OpponentProfile::WinRate(int gamesWon, int gamesPlayed) {
    if (gamesPlayed <= 0)
        return "--";
    // Widened before multiplying, because a 32-bit product would overflow above 21,474,836 wins.
    // The division drops the fraction: 2 wins in 3 games give 200 / 3 = 66, shown as "66%".
    return std::to_string(static_cast<long long>(gamesWon) * 100 / gamesPlayed) + "%";
}

void OpponentProfile::Loading(bool show) {
    if (UiManager* screens = GameManager::Screens())
        screens->ToggleLoading(show);
}

void OpponentProfile::AddOpponentsDetails(const Carrom::GetPlayerInfo& OpponentInfo) {
    OpponentViewInfoUI& card = opponentViewInfoUI;
    // Kept because AddFriend and RemoveFriend take the player's id from it after this call has
    // ended.
    playerInfo = OpponentInfo;
    UiManager* screens = GameManager::Screens();

    if (OpponentInfo.imageUrl.empty()) {
        if (screens && screens->defaultProfilePic)
            card.playerPhoto.SetTexture(*screens->defaultProfilePic);
        else
            card.playerPhoto.SetSource("");
    } else if (screens) {
        // The picture may arrive after the card's owner is gone, so the callback holds only a weak
        // reference. A failed fetch leaves the photo as it is.
        Weak<OpponentProfile> self(this);
        screens->GetProfilePic(
            OpponentInfo.imageUrl, {},
            [self](bool ok, const std::string& picture, const std::string& id) {
                if (ok && self)
                    self->OnPictureArrived(picture, id);
            },
            OpponentInfo._id);
    }
    card.photoLoading.SetActive(false);

    // Without a FriendSystem the player counts as not a friend, so the add button is the one
    // shown.
    bool isFriend = FriendSystem::Instance && FriendSystem::Instance->Friends.contains(OpponentInfo._id);
    card.addFriendButtonGO.SetActive(!isFriend);
    card.removeFriendButtonGO.SetActive(isFriend);

    // These are copies, so the match data below can replace what is displayed while playerInfo
    // keeps the record as it came.
    std::string name = OpponentInfo.name;
    std::string userName = OpponentInfo.userName;
    int striker = OpponentInfo.currentStriker;
    int puck = OpponentInfo.currentPuck;
    std::string country = OpponentInfo.country;
    bool human = true;
    GameManager* hub = GameManager::Instance;
    std::string puckPicture;
    if (hub && hub->HasGameStarted() && hub->gamePlayHandler) {
        const Carrom::GamePlayHandler& match = *hub->gamePlayHandler;
        // The other of two seats: index 0 gives 1 and 1 gives 0. An index outside those can give a
        // seat that doesn't exist, such as -1 giving 2, so the range is checked before the array
        // is read.
        int seat = 1 - match.MyIndex();
        if (seat >= 0 && seat < static_cast<int>(match.playerInfo.size())) {
            const Carrom::PlayerNetworkInfo& opponent = match.playerInfo[static_cast<std::size_t>(seat)].playerData;
            human = !opponent.isAI;
            // A bot's entry is found by comparing its userName with the seat's userID. An AI
            // opponent without an entry keeps the record's names and country but still takes its
            // striker from the seat.
            auto bot = std::find_if(match.botInfos.begin(), match.botInfos.end(),
                                    [&](const Carrom::BotInfo& entry) { return entry.userName == opponent.userID; });
            if (opponent.isAI && bot != match.botInfos.end()) {
                name = bot->localName;
                userName = bot->userName;
            }
            if (opponent.isAI)
                striker = opponent.currentSelectedStriker;
            if (bot != match.botInfos.end())
                country = bot->flag;
            // In a started match the puck is the one the hub holds for that seat, for human and AI
            // opponents alike, not the one in the record.
            puck = hub->playersPuckIndices[static_cast<std::size_t>(seat)];
        }
        if (screens)
            puckPicture = screens->GetSprite(puck, false, false);
    } else if (screens) {
        puckPicture = screens->GetSprite(puck, false, true);
    }
    // The add button stays visible for an AI opponent but can't be pressed.
    card.addFriendButton.SetInteractable(human);
    card.playerName.SetText(name);
    card.playerUsername.SetText(userName);
    if (screens) {
        card.playerStriker.SetSource(screens->GetSprite(striker, true, true));
        card.playerPuck.SetSource(puckPicture);
        std::string flag = screens->FlagSprite(country);
        card.countryFlagImage.SetText(flag);
        card.countryFlagMaskImage.SetText(flag);
    }
    card.playerTotalGold.SetText(Extensions::ToStringAbb(static_cast<std::int64_t>(OpponentInfo.totalGold), true));

    int level = Carrom::GetPlayerLevelFromExp(OpponentInfo.experience);
    card.userLevel.SetText(std::to_string(level));
    card.experienceSlider.SetValueWithoutNotify(Carrom::GetExperienceBarValue(OpponentInfo.experience));

    // With no games played, only these four labels are written. The tournament labels keep the
    // "--" that ResetOpponentProfile gave them, which is one reason the reset has to come before
    // the fill.
    if (OpponentInfo.gamesPlayed <= 0) {
        card.gamesWonCount.SetText("0");
        card.WinRateCount.SetText("--");
        card.CurrentWinStreak.SetText("0");
        card.BestWinStreakCount.SetText("0");
    } else {
        auto abbreviated = [](int number) { return Extensions::ToStringAbb(static_cast<std::int64_t>(number), true); };
        card.gamesWonCount.SetText(abbreviated(OpponentInfo.gamesWon));
        card.CurrentWinStreak.SetText(abbreviated(OpponentInfo.winStreak));
        card.BestWinStreakCount.SetText(abbreviated(OpponentInfo.bestWinStreak));
        card.tournamentsPlayedCount.SetText(abbreviated(OpponentInfo.tournamentsPlayed));
        card.tournamentsWonCount.SetText(abbreviated(OpponentInfo.tournamentsWon));
        card.bestTournamentRank.SetText(abbreviated(OpponentInfo.bestTournamentRank));
        card.lastTournamentRank.SetText(abbreviated(OpponentInfo.lastTournamentRank));
        card.WinRateCount.SetText(WinRate(OpponentInfo.gamesWon, OpponentInfo.gamesPlayed));
    }
    // ResetOpponentProfile hid both pictures; they return only now that their sources have been
    // set.
    card.playerStriker.SetActive(true);
    card.playerPuck.SetActive(true);
}

// A picture that can't be cropped changes nothing on the card. The cropped texture is stored in
// photo so that it outlives this call, while the UiManager is given the original picture string.
void OpponentProfile::OnPictureArrived(const std::string& picture, const std::string&) {
    std::unique_ptr<Texture> cropped = Extensions::GetCroppedImage(picture);
    if (!cropped)
        return;
    photo = std::move(cropped);
    opponentViewInfoUI.playerPhoto.SetTexture(*photo);
    opponentViewInfoUI.photoLoading.SetActive(false);
    if (UiManager* screens = GameManager::Screens())
        screens->SetOppenentImage(true, picture);
}

// Puts the card in a neutral state, which is also what remains on view when ShowPlayer's request
// fails. Both friend buttons are hidden, since which one applies isn't known until a record is
// filled in.
void OpponentProfile::ResetOpponentProfile() {
    OpponentViewInfoUI& card = opponentViewInfoUI;
    for (const Label* label :
         {&card.gamesWonCount, &card.WinRateCount, &card.CurrentWinStreak, &card.BestWinStreakCount,
          &card.tournamentsPlayedCount, &card.lastTournamentRank, &card.bestTournamentRank, &card.tournamentsWonCount,
          &card.playerTotalGold, &card.playerName, &card.playerUsername, &card.userLevel})
        label->SetText("--");
    card.playerPuck.SetActive(false);
    card.playerStriker.SetActive(false);
    if (UiManager* screens = GameManager::Screens()) {
        card.countryFlagImage.SetText(screens->unknownFlagSprite);
        card.countryFlagMaskImage.SetText(screens->unknownFlagSprite);
    }
    card.photoLoading.SetActive(false);
    card.experienceSlider.SetValueWithoutNotify(0);
    card.addFriendButtonGO.SetActive(false);
    card.removeFriendButtonGO.SetActive(false);
}

// An id that can't form a path segment, or a missing client, ends the call before the reset, so a
// card already on view keeps its contents.
void OpponentProfile::ShowPlayer(const std::string& id) {
    auto segment = WebService::PathSegment(id);
    WebService* client = WebService::Instance;
    if (!segment || !client)
        return;
    ResetOpponentProfile();
    shownFor = id;
    opponentViewInfoUI.playerViewInfo.Show();
    Loading(true);
    Weak<OpponentProfile> self(this);
    client->SendRequest(
        serverUrl + std::string(Carrom::MatchPaths::GET_USER_DETAILS) + *segment, "",
        [self](bool ok, const std::string& text) {
            if (!self)
                return;
            // Lowered before the reply is judged, so that a failed, unreadable or outdated one
            // doesn't leave the loader up.
            self->Loading(false);
            auto record = ok ? ReadRecord<Carrom::GetPlayerInfo>(text) : std::nullopt;
            // The card may have been closed, or opened for another player, meanwhile.
            if (!record || !record->status || record->_id != self->shownFor ||
                !self->opponentViewInfoUI.playerViewInfo.IsActiveView())
                return;
            self->AddOpponentsDetails(*record);
        },
        "GET", true);
}

// Needs no request, so the card is filled before it is shown. Setting shownFor matters here too: a
// late reply to an earlier ShowPlayer for someone else then fails the id check and can't overwrite
// this record.
void OpponentProfile::ShowRecord(const Carrom::GetPlayerInfo& record) {
    ResetOpponentProfile();
    shownFor = record._id;
    AddOpponentsDetails(record);
    opponentViewInfoUI.playerViewInfo.Show();
}

// Acts on the record last filled in, not on shownFor. The buttons don't change yet; OnFriendAdded
// swaps them and lowers the loader when the result comes.
void OpponentProfile::AddFriend() {
    if (FriendSystem* client = FriendSystem::Instance)
        client->AddFriend(playerInfo._id);
    Loading(true);
}

void OpponentProfile::RemoveFriend() {
    if (FriendSystem* client = FriendSystem::Instance)
        client->RemoveFriend(playerInfo._id);
    Loading(true);
}

// The buttons swap only on success, so after a failure the add button is still there to try again;
// the loader goes down either way.
void OpponentProfile::OnFriendAdded(bool ok) {
    if (ok) {
        opponentViewInfoUI.addFriendButtonGO.SetActive(false);
        opponentViewInfoUI.removeFriendButtonGO.SetActive(true);
    }
    Loading(false);
}

// The mirror of OnFriendAdded: a failed removal leaves the remove button in place.
void OpponentProfile::OnFriendRemoved(bool ok) {
    if (ok) {
        opponentViewInfoUI.addFriendButtonGO.SetActive(true);
        opponentViewInfoUI.removeFriendButtonGO.SetActive(false);
    }
    Loading(false);
}

} // namespace Vantoro
