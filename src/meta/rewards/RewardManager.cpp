/*
 * Runs the daily reward from two stored settings, the position in the cycle and the date of the
 * last claim. UpdateUI derives from them what can be claimed and fills the items; a click on an
 * item leads to ClaimReward, directly or after the store has granted a gift. ClaimReward stores
 * the new position and date, credits coins through the coin counter and calls UpdateUI again. The
 * counter writes the balance to the profile, saves it and then uploads it, with one repeat on
 * failure.
 */
#include "meta/rewards/RewardManager.h"

#include "core/Extensions.h"
#include "core/Player.h"
#include "core/PlayerData.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "meta/DeviceTime.h"
#include "meta/store/InGameStoreHandler.h"
#include "meta/store/StoreUIManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>

namespace Vantoro::Morvath {

namespace DeviceTime = Carrom::DeviceTime;

namespace {

using Carrom::GameManager;
using Carrom::Player;

// The one field of the upload's reply that is needed here: whether the services accepted it.
struct Envelope {
    bool status = false;
    VANTORO_RECORD(Envelope, status)
};

// Goes through UtcMillis, so the test shift moves the reward's day as well.
DeviceTime::Date Today() {
    return DeviceTime::LocalDate(DeviceTime::UtcMillis());
}

} // namespace

// Besides drawing the item, this keeps the item number and the reward type, which OnClickClaim
// later uses to choose the purchase.
void DailyBonusItem::SetValues(const std::string& day, std::int64_t prize, const std::string& picture, bool claimable,
                               bool completed, int itemNumber, RewardType type) {
    dayText.SetText(day);
    prizeText.SetText(type == RewardType::COIN ? std::to_string(prize)
                                               : std::string(type == RewardType::PUCK ? "Puck" : "Striker"));
    iconImg.SetSource(picture);
    values = prize;
    claimObj.SetActive(claimable);
    completedObj.SetActive(completed);
    collectableItemIndex = itemNumber;
    rewardType = type;
}

void DailyBonusItem::OnClickClaim() {
    // Switched before any request leaves, so the claim button is gone while the answer is awaited.
    // The UpdateUI that follows redraws both widgets from the stored state.
    claimObj.SetActive(false);
    completedObj.SetActive(true);
    GameManager* hub = GameManager::Instance;
    Carrom::InGameStoreHandler* store = hub ? hub->inGameStoreHandler : nullptr;
    // Coins need no purchase, so such a day is claimed at once.
    if (rewardType == RewardType::COIN || !store) {
        if (manager)
            manager->ClaimReward();
        return;
    }
    // A puck design or a striker is a gift through the store's purchase, and the day counts only once the services
    // have granted it. A gift asked again after a lost reply is granted once: the item is owned already.
    Weak<RewardManager> weakManager(manager);
    auto answer = [weakManager](Carrom::PurchaseOutcome outcome, int) {
        if (!weakManager)
            return;
        if (outcome == Carrom::PurchaseOutcome::Bought) {
            if (GameManager* h = GameManager::Instance; h && h->storeUiManager)
                h->storeUiManager->RefreshTiles();
            weakManager->ClaimReward();
            return;
        }
        // The stored day has not moved, so this redraw undoes the switch made on the click and
        // offers the item again.
        weakManager->UpdateUI();
        if (GameManager* h = GameManager::Instance; h && h->uiManager)
            h->uiManager->popup.Show("Oops!", outcome == Carrom::PurchaseOutcome::Unsettled
                                                  ? "Your reward could not be collected: the server could not be "
                                                    "reached. It stays here for you to claim again later."
                                                  : "Your reward could not be collected. Please claim it again.");
    };
    // The price is 0, so the purchase costs the player nothing.
    if (rewardType == RewardType::STRIKER)
        store->PurchaseStriker(collectableItemIndex, 0, answer);
    else
        store->PurchasePuck(collectableItemIndex, 0, answer);
}

void PlayerData::Wake() {
    Instance = this;
}

void PlayerData::Start() {
    coinText.SetText(Extensions::ToStringAbb(Player::PlayerData().CurrentGold(), true));
}

void PlayerData::OnDestroy() {
    // If a newer counter has already registered itself, the old one must not clear that entry.
    if (Instance == this)
        Instance = nullptr;
}

std::int64_t PlayerData::Coins() const {
    return Player::PlayerData().CurrentGold();
}

// Takes the whole new balance, not an increment: to add 50 to 200, a caller passes 250. A negative
// value becomes 0.
void PlayerData::Coins(std::int64_t value) {
    value = std::max<std::int64_t>(0, value);
    _coins = value;
    coinText.SetText(Extensions::ToStringAbb(value, true));
    auto& profile = Player::PlayerData();
    profile.SetCurrentGold(value);
    // The profile is set and saved before Upload, which builds its body from that same profile.
    Player::Save();
    Upload(true);
}

// The coin ledger keeps the credit until the services are seen to take it, so a failed upload loses nothing: it is
// sent again at once, and after that the next upload, or the next sign-in, carries it.
void PlayerData::Upload(bool again) {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->signInManager)
        return;
    Weak<PlayerData> self(this);
    hub->signInManager->UpdateUser(
        ToText(Carrom::UpdateUserDetails(Player::PlayerData())), [self, again](bool ok, std::string text) {
            auto reply = ok ? ReadRecord<Envelope>(text) : std::nullopt;
            // A reply that arrives but can't be read, or whose status is false, counts as not
            // taken, just like a failed request.
            bool taken = reply && reply->status;
            // The repeat passes false, so there are at most two requests for one credit. If the
            // counter is gone by then, there is no repeat and the message below appears.
            if (!taken && again && self) {
                self->Upload(false);
                return;
            }
            GameManager* h = GameManager::Instance;
            if (!h || !h->uiManager)
                return;
            h->uiManager->UpdateUserCoins();
            if (!taken)
                h->uiManager->popup.Show("Reward on the way",
                                         "Your coins are kept on this phone. They will be added to your "
                                         "account as soon as the game can reach the server.");
        });
}

void RewardManager::Wake() {
    Instance = this;
}

void RewardManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void RewardManager::OnEnable() {
    coinAnimParent.SetActive(false);
    // Must come before the test of canClaim, which UpdateUI sets.
    UpdateUI();
    if (canClaim) {
        dialog.Show();
        if (PlayerData::Instance)
            PlayerData::Instance->coinText.SetText(Extensions::ToStringAbb(Player::PlayerData().CurrentGold(), true));
        return;
    }
    // Nothing to claim: the popup never shows, and its object goes off once this opening is over.
    dialog.Hide();
    Object* self = &GetObject();
    closing = Invoke([self] { self->SetActive(false); }, 0);
}

// A batch number out of range falls back to the first batch, and with no batches at all a static
// empty list is returned, so the reference is valid in each case.
const std::vector<DailyRewardData>& RewardManager::Batch() const {
    static const std::vector<DailyRewardData> none;
    int batch = CurrentBatch();
    if (batch < 0 || batch >= static_cast<int>(rewardBatch.size()))
        batch = 0;
    return rewardBatch.empty() ? none : rewardBatch[static_cast<std::size_t>(batch)].dailyBonusData;
}

// Counts from 0. A stored value outside 0 to 5 reads as the first day.
int RewardManager::CurrentDay() const {
    int day = GetEngine().Prefs().GetInt(std::string(CURR_DAY), 0);
    return day >= 0 && day < DAYS ? day : 0;
}

// Wraps the cycle: after the sixth day, index 5, ClaimReward passes 6 and 0 is stored.
void RewardManager::CurrentDay(int value) {
    GetEngine().Prefs().SetInt(std::string(CURR_DAY), value >= 0 && value < DAYS ? value : 0);
}

int RewardManager::CurrentBatch() const {
    return GetEngine().Prefs().GetInt(std::string(CURR_BITCH), 0);
}

std::string RewardManager::GetDayString(int day) {
    return Format("Day {0}", day + 1);
}

// Works out the state from the stored date. With a last claim on 1 May, 2 May gives a difference
// of 1 and a reward, 1 May gives 0 and a wait, and 3 May gives 2, a missed day. With no stored
// date the reward can be claimed at once.
void RewardManager::UpdateUI() {
    Settings& prefs = GetEngine().Prefs();
    int day = CurrentDay();
    const auto& batch = Batch();
    canClaim = false;
    const std::string taken(REWARDTAKENTIME);
    if (prefs.HasKey(taken)) {
        DeviceTime::Date today = Today();
        auto last = DeviceTime::ParseDate(prefs.GetString(taken));
        // An unreadable date is a missed day.
        std::int64_t days = last ? DeviceTime::DayNumber(today) - DeviceTime::DayNumber(*last) : 2;
        if (days == 1) {
            canClaim = true;
            // A claim earlier in this run left its own words here.
            msgText.SetText(claimText);
        } else if (days < 1) {
            msgText.SetText("Wait and come back tomorrow for more rewards");
        } else {
            msgText.SetText("You didn't come back! come back tomorrow for more rewards");
            // Storing today makes tomorrow's difference 1, so the reward opens again then. The
            // position in the cycle is kept; without this write each later day would count as
            // missed again.
            prefs.SetString(taken, DeviceTime::DateText(today));
        }
    } else {
        canClaim = true;
        std::int64_t amount = day < static_cast<int>(batch.size()) ? batch[static_cast<std::size_t>(day)].amount : 0;
        msgText.SetText(Format("Congratulations! You got {0} Coins, Come back tomorrow for more Rewards", amount));
    }
    for (std::size_t i = 0; i < dailyBonusList.size(); ++i) {
        DailyRewardData entry = i < batch.size() ? batch[i] : DailyRewardData{};
        int n = static_cast<int>(i);
        // Items before the current day show as completed. With day 2, items 0 and 1 are completed
        // and item 2 can be claimed if canClaim is set. Once the cycle has wrapped to 0, none
        // shows as completed.
        dailyBonusList[i]->SetValues(GetDayString(n), entry.amount, entry.iconSprite, n == day && canClaim, n < day,
                                     entry.collectableItemIndex, entry.rewardType);
    }
}

// The type and amount are read before the day moves on; read afterwards, they would be those of
// the next reward.
void RewardManager::ClaimReward() {
    const auto& batch = Batch();
    int day = CurrentDay();
    bool coins = day < static_cast<int>(batch.size()) &&
                 batch[static_cast<std::size_t>(day)].rewardType == RewardType::COIN && PlayerData::Instance;
    std::int64_t amount = coins ? batch[static_cast<std::size_t>(day)].amount : 0;
    // The day is claimed and stored before its coins leave, and the coins are kept in the coin ledger in the same
    // write: the game's end at any moment gives neither a second claim nor a lost one.
    CurrentDay(day + 1);
    GetEngine().Prefs().SetString(std::string(REWARDTAKENTIME), DeviceTime::DateText(Today()));
    GetEngine().Prefs().Save();
    if (coins)
        PlayerData::Instance->Coins(PlayerData::Instance->Coins() + amount);
    // The date stored above is today's, so this redraw finds a difference of 0 and closes the
    // claim until tomorrow.
    UpdateUI();
}

void RewardManager::ClosePopUP() {
    dialog.Hide();
    // With the object off, switching it on again runs OnEnable and decides afresh.
    GetObject().SetActive(false);
}

} // namespace Vantoro::Morvath
