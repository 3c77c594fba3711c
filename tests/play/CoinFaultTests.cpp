// The coins under every fault, in the spirit of a database's fault injection. Each road that pays or earns coins (a
// design and a striker bought, each coin pack, each kind of daily claim) is walked in the real window on the real
// services, once for every request of the road and every fault that request can meet: it fails before it leaves,
// its reply is lost after the services took it, the game is killed just before it leaves or just after the
// services took it (only what was on disk then survives), or the services go down there. A coin pack is also left
// owed over a logout. Afterwards, with the game and the services up and the player signed in again, the phone and
// the services agree on the balance, which is exactly what the finished steps paid or earned, and an item is owned
// only if it was paid for; a reward's item is owned once, with its day counted once.

#include "MetaFixture.h"
#include "engine/Settings.h"
#include "meta/rewards/RewardManager.h"
#include "meta/store/InGameStoreHandler.h"
#include "services/accounts/CoinLedger.h"

#include <ctime>

namespace Vantoro {
namespace {

using Testing::FaultyHttp;
using Testing::MetaTest;

enum class Road { Design, Striker, Pack0, Pack1, Pack2, Pack3, DayCoins, DayPuck, DayStriker };
enum class Fault {
    Dropped,
    ReplyLost,
    KilledBefore,
    KilledAfterTaken,
    ServicesDownBefore,
    ServicesDownAfterTaken,
    // The update of a paid pack can't reach the services, and the player logs out before it can.
    LoggedOutOwed,
};

struct Request {
    const char* name;
    const char* method;
    // The end of the address; empty for the player's own record.
    const char* path;
};
const Request BUY_PUCK{"Purchase", "POST", "/v1/store/purchasePuck"};
const Request BUY_STRIKER{"Purchase", "POST", "/v1/store/purchaseStriker"};
const Request UPDATE{"Update", "PUT", "/v1/auth/update_user"};
const Request RECORD{"Record", "GET", ""};

struct Case {
    Road road;
    Request request;
    Fault fault;
    std::int64_t coins;
    // The store's item (design 2, striker 2); for a reward's item, always, once its claim is made again.
    bool owned;
    // What the player is told at once, when anything.
    const char* told;
};

const char* NOT_CONFIRMED = "Purchase not confirmed";
const char* ON_THE_WAY = "Coins on the way";
const char* REWARD_ON_THE_WAY = "Reward on the way";
const char* NOT_COLLECTED = "Your reward could not be collected";

// Every account starts with 5000. The design costs 2500, the striker 3000; the packs are 1000, 5000, 12000 and
// 30000 coins; the first day's reward is 500 coins, the third a design and the fifth a striker.
const Case CASES[] = {
    {Road::Design, BUY_PUCK, Fault::Dropped, 2500, true, nullptr},
    {Road::Design, BUY_PUCK, Fault::ReplyLost, 2500, true, nullptr},
    {Road::Design, BUY_PUCK, Fault::KilledBefore, 5000, false, nullptr},
    {Road::Design, BUY_PUCK, Fault::KilledAfterTaken, 2500, true, nullptr},
    {Road::Design, BUY_PUCK, Fault::ServicesDownBefore, 5000, false, NOT_CONFIRMED},
    {Road::Design, BUY_PUCK, Fault::ServicesDownAfterTaken, 2500, true, NOT_CONFIRMED},
    {Road::Design, UPDATE, Fault::Dropped, 2500, true, nullptr},
    {Road::Design, UPDATE, Fault::ReplyLost, 2500, true, nullptr},
    {Road::Design, UPDATE, Fault::KilledBefore, 2500, true, nullptr},
    {Road::Design, UPDATE, Fault::KilledAfterTaken, 2500, true, nullptr},
    {Road::Design, UPDATE, Fault::ServicesDownBefore, 2500, true, nullptr},
    {Road::Design, UPDATE, Fault::ServicesDownAfterTaken, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::Dropped, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::ReplyLost, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::KilledBefore, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::KilledAfterTaken, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::ServicesDownBefore, 2500, true, nullptr},
    {Road::Design, RECORD, Fault::ServicesDownAfterTaken, 2500, true, nullptr},

    {Road::Striker, BUY_STRIKER, Fault::Dropped, 2000, true, nullptr},
    {Road::Striker, BUY_STRIKER, Fault::ReplyLost, 2000, true, nullptr},
    {Road::Striker, BUY_STRIKER, Fault::KilledBefore, 5000, false, nullptr},
    {Road::Striker, BUY_STRIKER, Fault::KilledAfterTaken, 2000, true, nullptr},
    {Road::Striker, BUY_STRIKER, Fault::ServicesDownBefore, 5000, false, NOT_CONFIRMED},
    {Road::Striker, BUY_STRIKER, Fault::ServicesDownAfterTaken, 2000, true, NOT_CONFIRMED},
    {Road::Striker, UPDATE, Fault::Dropped, 2000, true, nullptr},
    {Road::Striker, UPDATE, Fault::ReplyLost, 2000, true, nullptr},
    {Road::Striker, UPDATE, Fault::KilledBefore, 2000, true, nullptr},
    {Road::Striker, UPDATE, Fault::KilledAfterTaken, 2000, true, nullptr},
    {Road::Striker, UPDATE, Fault::ServicesDownBefore, 2000, true, nullptr},
    {Road::Striker, UPDATE, Fault::ServicesDownAfterTaken, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::Dropped, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::ReplyLost, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::KilledBefore, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::KilledAfterTaken, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::ServicesDownBefore, 2000, true, nullptr},
    {Road::Striker, RECORD, Fault::ServicesDownAfterTaken, 2000, true, nullptr},

    {Road::Pack0, UPDATE, Fault::Dropped, 6000, false, nullptr},
    {Road::Pack0, UPDATE, Fault::ReplyLost, 6000, false, nullptr},
    {Road::Pack0, UPDATE, Fault::KilledBefore, 6000, false, nullptr},
    {Road::Pack0, UPDATE, Fault::KilledAfterTaken, 6000, false, nullptr},
    {Road::Pack0, UPDATE, Fault::ServicesDownBefore, 6000, false, ON_THE_WAY},
    {Road::Pack0, UPDATE, Fault::ServicesDownAfterTaken, 6000, false, ON_THE_WAY},
    {Road::Pack0, UPDATE, Fault::LoggedOutOwed, 6000, false, ON_THE_WAY},
    {Road::Pack1, UPDATE, Fault::Dropped, 10000, false, nullptr},
    {Road::Pack1, UPDATE, Fault::ReplyLost, 10000, false, nullptr},
    {Road::Pack1, UPDATE, Fault::KilledBefore, 10000, false, nullptr},
    {Road::Pack1, UPDATE, Fault::KilledAfterTaken, 10000, false, nullptr},
    {Road::Pack1, UPDATE, Fault::ServicesDownBefore, 10000, false, ON_THE_WAY},
    {Road::Pack1, UPDATE, Fault::ServicesDownAfterTaken, 10000, false, ON_THE_WAY},
    {Road::Pack1, UPDATE, Fault::LoggedOutOwed, 10000, false, ON_THE_WAY},
    {Road::Pack2, UPDATE, Fault::Dropped, 17000, false, nullptr},
    {Road::Pack2, UPDATE, Fault::ReplyLost, 17000, false, nullptr},
    {Road::Pack2, UPDATE, Fault::KilledBefore, 17000, false, nullptr},
    {Road::Pack2, UPDATE, Fault::KilledAfterTaken, 17000, false, nullptr},
    {Road::Pack2, UPDATE, Fault::ServicesDownBefore, 17000, false, ON_THE_WAY},
    {Road::Pack2, UPDATE, Fault::ServicesDownAfterTaken, 17000, false, ON_THE_WAY},
    {Road::Pack2, UPDATE, Fault::LoggedOutOwed, 17000, false, ON_THE_WAY},
    {Road::Pack3, UPDATE, Fault::Dropped, 35000, false, nullptr},
    {Road::Pack3, UPDATE, Fault::ReplyLost, 35000, false, nullptr},
    {Road::Pack3, UPDATE, Fault::KilledBefore, 35000, false, nullptr},
    {Road::Pack3, UPDATE, Fault::KilledAfterTaken, 35000, false, nullptr},
    {Road::Pack3, UPDATE, Fault::ServicesDownBefore, 35000, false, ON_THE_WAY},
    {Road::Pack3, UPDATE, Fault::ServicesDownAfterTaken, 35000, false, ON_THE_WAY},
    {Road::Pack3, UPDATE, Fault::LoggedOutOwed, 35000, false, ON_THE_WAY},

    {Road::DayCoins, UPDATE, Fault::Dropped, 5500, false, nullptr},
    {Road::DayCoins, UPDATE, Fault::ReplyLost, 5500, false, nullptr},
    {Road::DayCoins, UPDATE, Fault::KilledBefore, 5500, false, nullptr},
    {Road::DayCoins, UPDATE, Fault::KilledAfterTaken, 5500, false, nullptr},
    {Road::DayCoins, UPDATE, Fault::ServicesDownBefore, 5500, false, REWARD_ON_THE_WAY},
    {Road::DayCoins, UPDATE, Fault::ServicesDownAfterTaken, 5500, false, REWARD_ON_THE_WAY},
    {Road::DayPuck, BUY_PUCK, Fault::Dropped, 5000, true, nullptr},
    {Road::DayPuck, BUY_PUCK, Fault::ReplyLost, 5000, true, nullptr},
    {Road::DayPuck, BUY_PUCK, Fault::KilledBefore, 5000, true, nullptr},
    {Road::DayPuck, BUY_PUCK, Fault::KilledAfterTaken, 5000, true, nullptr},
    {Road::DayPuck, BUY_PUCK, Fault::ServicesDownBefore, 5000, true, NOT_COLLECTED},
    {Road::DayPuck, BUY_PUCK, Fault::ServicesDownAfterTaken, 5000, true, NOT_COLLECTED},
    {Road::DayStriker, BUY_STRIKER, Fault::Dropped, 5000, true, nullptr},
    {Road::DayStriker, BUY_STRIKER, Fault::ReplyLost, 5000, true, nullptr},
    {Road::DayStriker, BUY_STRIKER, Fault::KilledBefore, 5000, true, nullptr},
    {Road::DayStriker, BUY_STRIKER, Fault::KilledAfterTaken, 5000, true, nullptr},
    {Road::DayStriker, BUY_STRIKER, Fault::ServicesDownBefore, 5000, true, NOT_COLLECTED},
    {Road::DayStriker, BUY_STRIKER, Fault::ServicesDownAfterTaken, 5000, true, NOT_COLLECTED},
};

const char* ROADS[] = {"Design", "Striker", "Pack0", "Pack1", "Pack2", "Pack3", "DayCoins", "DayPuck", "DayStriker"};
const char* FAULTS[] = {"Dropped",          "ReplyLost",          "KilledBefore",
                        "KilledAfterTaken", "ServicesDownBefore", "ServicesDownAfterTaken",
                        "LoggedOutOwed"};

std::string NameOf(const Case& c) {
    return std::string(ROADS[int(c.road)]) + c.request.name + FAULTS[int(c.fault)];
}
std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return NameOf(info.param);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c);
}

// Midday of 25 March 2026 here: the daily reward counts the device's calendar days.
std::int64_t Noon() {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 25;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
}

class CoinFaults : public MetaTest, public ::testing::WithParamInterface<Case> {
protected:
    bool Reward() const { return GetParam().road >= Road::DayCoins; }
    // The day of the cycle the road claims.
    int Day() const {
        Road road = GetParam().road;
        return road == Road::DayPuck ? 2 : road == Road::DayStriker ? 4 : 0;
    }
    bool Striker() const { return GetParam().road == Road::Striker || GetParam().road == Road::DayStriker; }

    // A command of the road; nothing once the game is dead.
    void Step(const std::string& command) {
        if (!killed)
            Do(command);
    }
    void StepUntil(const std::string& what) {
        if (!killed)
            Await(what);
    }
    // Until nothing is on its way for a while, or the game is dead.
    void Settle() {
        int quiet = 0;
        Until(15, [&] {
            quiet = faulty->InFlight() == 0 ? quiet + 1 : 0;
            return quiet > 60;
        });
    }
    void DismissPopups() {
        for (int n = 0; n < 3 && Shown("okButton"); ++n) {
            Do("wait 0.5");
            Run("tap okButton");
            Do("wait 0.5");
        }
    }

    // The day before the road's claim was the last one claimed, so that the road's day is open.
    void OpenTheDay() {
        Carrom::DeviceTime::SetShift(Noon() - Carrom::DeviceTime::UtcMillis());
        Settings& prefs = Engine::Get().Prefs();
        if (Day() > 0) {
            prefs.SetInt(std::string(Morvath::RewardManager::CURR_DAY), Day());
            prefs.SetString(std::string(Morvath::RewardManager::REWARDTAKENTIME),
                            Carrom::DeviceTime::DateText(Carrom::DeviceTime::LocalDate(Noon() - 86'400'000)));
        }
        SignIn();
        Await("dailyRewardView");
        Do("wait 0.5");
    }

    void Arm() {
        const Case& c = GetParam();
        std::string path = *c.request.path ? c.request.path : "/v1/game/get_user_data/" + Profile().playerServerId;
        switch (c.fault) {
        case Fault::Dropped: faulty->FailNext(c.request.method, path); break;
        case Fault::ReplyLost: faulty->FailNext(c.request.method, path, FaultyHttp::Fault::ReplyLost); break;
        case Fault::KilledBefore:
            faulty->FailNext(c.request.method, path, FaultyHttp::Fault::BeforeSent, [this] { KeepDiskAsItIs(); });
            break;
        case Fault::KilledAfterTaken:
            faulty->FailNext(c.request.method, path, FaultyHttp::Fault::ReplyLost, [this] { KeepDiskAsItIs(); });
            break;
        case Fault::ServicesDownBefore:
        case Fault::LoggedOutOwed:
            faulty->FailNext(c.request.method, path, FaultyHttp::Fault::BeforeSent, [this] { StopServices(); });
            break;
        case Fault::ServicesDownAfterTaken:
            faulty->FailNext(c.request.method, path, FaultyHttp::Fault::ReplyLost, [this] { StopServices(); });
            break;
        }
    }

    void Walk() {
        Road road = GetParam().road;
        if (Reward()) {
            Step("tap claimDay" + std::to_string(Day()));
            return;
        }
        OpenStore();
        if (road == Road::Design || road == Road::Striker) {
            if (road == Road::Striker) {
                Do("tap strikersTab");
                Await("Legend");
                Do("wait 0.5");
            }
            Step(road == Road::Striker ? "tap buyStriker2" : "tap buyPuck2");
            StepUntil("Do you want to get this item?");
            Step("tap Yes");
        } else {
            Step("tap coinPack" + std::to_string(int(road) - int(Road::Pack0)));
            StepUntil("Store purchase");
            Step("tap standInSucceed");
        }
    }

    bool Claimable() {
        return Engine::Get().Views().IsActiveView("dailyRewardView") && Shown("claimDay" + std::to_string(Day()));
    }
};

TEST_P(CoinFaults, NoCoinIsLostOrDoubledAndNothingIsOwnedUnpaid) {
    const Case& c = GetParam();
    if (Reward())
        OpenTheDay();
    else
        SignInPastTheReward();
    ASSERT_EQ(Profile().CurrentGold(), 5000);

    Arm();
    Walk();
    Settle();
    ASSERT_GE(faulty->Failed(), 1) << "the fault was met";
    if (killed) {
        StartAfterKill();
    } else {
        if (c.told) {
            EXPECT_TRUE(Shown(c.told)) << "the player is told";
            Do("wait 0.5");
            Do("picture /tmp/carrom-coins-" + NameOf(c) + ".png");
        } else
            EXPECT_FALSE(Shown(NOT_CONFIRMED) || Shown(ON_THE_WAY) || Shown(REWARD_ON_THE_WAY) || Shown(NOT_COLLECTED))
                << "nothing to tell";
        DismissPopups();
    }
    if (c.fault == Fault::LoggedOutOwed) {
        EXPECT_GT(Hub().inGameStoreHandler->PendingCoinPacks(), 0) << "owed at the logout";
        Do("tap storeBack");
        Await("homeView");
        Do("wait 0.5");
        Logout();
    }
    if (!services)
        StartServices();

    // Up again, and signed in again: whatever the ledger kept goes up.
    SignIn();
    Settle();
    if (Reward() && c.road != Road::DayCoins && Claimable()) {
        // The reward that did not come is still there to claim, once.
        Await("dailyRewardView");
        Do("tap claimDay" + std::to_string(Day()));
        Settle();
    }

    // A stake of 1000 and its prize back: the next uploads of the whole balance, which once sent a stale one back.
    Hub().AddGoldToPlayer(-1000);
    Settle();
    Hub().AddGoldToPlayer(1000);
    Settle();

    EXPECT_EQ(Profile().CurrentGold(), c.coins) << "on the phone";
    Json record = Record();
    EXPECT_EQ(record["currentGold"].GetInteger(), c.coins) << "on the services";
    const auto& owned = Striker() ? Profile().boughtStrikers : Profile().boughtCarromMen;
    const Json& ownedThere = record[Striker() ? "boughtStriker" : "boughtPucks"];
    if (c.road <= Road::Striker || c.road >= Road::DayPuck) {
        EXPECT_EQ(Owns(owned, 2), c.owned) << "on the phone";
        EXPECT_EQ(Holds(ownedThere, 2), c.owned) << "on the services";
    }
    EXPECT_EQ(Hub().inGameStoreHandler->PendingCoinPacks(), 0);
    EXPECT_FALSE(CoinLedger(Engine::Get().Prefs()).Pending(Profile().playerServerId)) << "nothing left on its way";
    if (Reward()) {
        EXPECT_EQ(Engine::Get().Prefs().GetInt(std::string(Morvath::RewardManager::CURR_DAY)), Day() + 1)
            << "the day is counted once";
        EXPECT_FALSE(Claimable());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoadEveryFault, CoinFaults, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return NameOf(info); });

} // namespace
} // namespace Vantoro
