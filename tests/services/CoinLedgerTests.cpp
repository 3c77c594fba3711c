// The coin ledger over a stored settings file: what it shows, what an own record settles, and that an older record
// or one of a request sent before a purchase failed settles nothing it should not.

#include "core/TempFolder.h"
#include "engine/Settings.h"
#include "services/accounts/CoinLedger.h"
#include "services/accounts/User.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

User Record(std::int64_t coins, std::int64_t version, std::vector<std::string> taken = {}) {
    User record;
    record._id = "asha";
    record.currentGold = coins;
    record.coinsVersion = version;
    record.coinChanges = std::move(taken);
    return record;
}

TEST(CoinLedger, ShowsTheRecordAndWhatIsOnItsWayAndSettlesOnlyWhatARecordSays) {
    Testing::TempFolder folder;
    Settings prefs(folder / "settings.json");
    CoinLedger ledger(prefs);
    EXPECT_FALSE(ledger.Known("asha"));
    ledger.Take("asha", Record(5000, 1), 0);
    EXPECT_TRUE(ledger.Known("asha"));

    std::string pack = ledger.Add("asha", 1000, CoinLedger::COIN_PACK).id;
    ledger.Add("asha", -2000);
    EXPECT_EQ(ledger.Balance("asha"), 4000);
    EXPECT_EQ(ledger.PendingFor("asha", CoinLedger::COIN_PACK), 1000);

    // Taken by the services, the pack is in their balance and off the ledger; the stake still on its way counts.
    ledger.Take("asha", Record(6000, 2, {pack}), 0);
    EXPECT_EQ(ledger.Balance("asha"), 4000);
    EXPECT_EQ(ledger.PendingFor("asha", CoinLedger::COIN_PACK), 0);
    // An older record, answered late, changes nothing.
    EXPECT_FALSE(ledger.Take("asha", Record(5000, 1), 0));
    EXPECT_EQ(ledger.Balance("asha"), 4000);

    // A purchase whose request failed: a record of a request sent before the failure does not settle it; a later one
    // that does not list it says it was not made; one that lists it says it was.
    std::uint64_t before = ledger.Sending();
    std::string unmade = ledger.AddPurchase("asha", 0, 2, 2500).id;
    ledger.PurchaseFailed("asha", unmade);
    ledger.Take("asha", Record(6000, 2), before);
    EXPECT_EQ(ledger.Purchases("asha").size(), 1u);
    ledger.Take("asha", Record(6000, 2), ledger.Sending());
    EXPECT_TRUE(ledger.Purchases("asha").empty());
    std::string made = ledger.AddPurchase("asha", 1, 2, 3000).id;
    ledger.PurchaseFailed("asha", made);
    ledger.Take("asha", Record(3000, 3, {made}), 0);
    EXPECT_TRUE(ledger.Purchases("asha").empty());

    // Another account's changes are its own, and all of it is on disk.
    ledger.Add("bilal", 500);
    Settings reread(folder / "settings.json");
    CoinLedger again(reread);
    EXPECT_EQ(again.Balance("asha"), 1000) << "3000 less the stake";
    EXPECT_TRUE(again.Pending("bilal"));
    EXPECT_EQ(again.ToCarry("asha").size(), 1u);
}

} // namespace
} // namespace Vantoro
