#pragma once
// The six-day login reward. On each calendar day on which the player signs in after a claim on the day before,
// the next day's reward of the cycle can be claimed from a popup: game coins, a puck design or a striker. Days are
// the device's calendar days in its own time zone, counted as dates, so a day with a daylight-saving change is one
// day like any other. The cycle position and the date of the last claim are stored settings of the device, which
// a logout keeps, so signing out and in again gives no second claim.
//
// The popup's object is switched on at every sign-in; it then decides whether anything can be claimed, shows the
// popup only when so, and switches itself off otherwise.
//
// A day of coins is claimed and stored before its coins leave, and the coins wait in the coin ledger until the
// services take them, so neither a failed upload nor the game's end loses or repeats them. A day of a puck design
// or a striker counts only once the services have granted the item; until then it stays there to claim again, and
// a gift asked twice is granted once.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantoro::Morvath {

enum class RewardType { COIN = 0, STRIKER = 1, PUCK = 2 };

struct DailyRewardData {
    RewardType rewardType = RewardType::COIN;
    std::string iconSprite;
    std::int64_t amount = 0;
    int collectableItemIndex = 0;
};

struct DailyRewardBatch {
    std::vector<DailyRewardData> dailyBonusData;
};

class RewardManager;

class DailyBonusItem : public Component {
public:
    Label dayText;
    Label prizeText;
    Image iconImg;
    Button claimObj;
    Widget completedObj;
    int collectableItemIndex = 0;
    std::int64_t values = 0;
    RewardType rewardType = RewardType::COIN;
    RewardManager* manager = nullptr;

    void SetValues(const std::string& day, std::int64_t prize, const std::string& picture, bool claimable,
                   bool completed, int itemNumber, RewardType type);
    void OnClickClaim();
};

// The reward's coin counter: reading gives the profile's coins, writing credits them and uploads the profile.
class PlayerData : public Component {
public:
    static inline PlayerData* Instance = nullptr;
    Label coinText;
    std::int64_t _coins = 0;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    std::int64_t Coins() const;
    void Coins(std::int64_t value);

private:
    void Upload(bool again);
};

class RewardManager : public Component {
public:
    static constexpr std::string_view CURR_DAY = "CURR_DAY";
    static constexpr std::string_view REWARDTAKENTIME = "REWARDTAKENTIME";
    static constexpr std::string_view CURR_BITCH = "CURR_BITCH";
    static constexpr int DAYS = 6;

    static inline RewardManager* Instance = nullptr;

    bool canClaim = false;
    Label msgText;
    std::vector<DailyRewardBatch> rewardBatch;
    Widget coinAnimParent;
    std::vector<DailyBonusItem*> dailyBonusList;
    View dialog;
    Button closeButton;

    void Wake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // What the message says on a day with a reward to take: the label's own first text.
    std::string claimText;

    void UpdateUI();
    void ClaimReward();
    void ClosePopUP();
    static std::string GetDayString(int day);
    int CurrentDay() const;
    void CurrentDay(int value);
    int CurrentBatch() const;

private:
    const std::vector<DailyRewardData>& Batch() const;
    RoutineHandle closing;
};

} // namespace Vantoro::Morvath
