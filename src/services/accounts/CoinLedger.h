#pragma once
// The coins of this phone that are on their way to the services, kept in the stored settings so that neither a
// failed request, nor the game's end at any moment, nor a logout loses or doubles one.
//
// The phone sends its balance whole, and a whole balance can't tell a retry from a new request, nor a stale balance
// from a fresh one. So every change the phone makes to its balance (a prize, a stake, a reward, a coin pack) is
// written here first as a change with an id of its own, and every profile update carries the changes not yet seen
// taken beside the whole balance. The services take each id once and answer with the account's own record: its
// balance, the balance's version, and the ids of the latest changes they took. The balance the phone shows is the
// last record's balance plus the changes still on their way, so a change is counted once whether its reply came
// back, was lost after the services took it, or the request never left.
//
// A purchase in the store is charged by the services in the same step that grants the item. While the phone does
// not know how a purchase ended (its reply was lost, or the game ended before it came), the purchase is kept here as
// unsettled: a record that lists its id says it went through; a record of a request sent after the failure that
// does not list it says it did not.
//
// Changes belong to the account they were made for, and wait for that account to sign in again after a logout.

#include "engine/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

class Settings;
struct User;

class CoinLedger {
public:
    static constexpr std::string_view KEY = "coinLedger";
    // What a change was for, so that the screens can say which of them are still on their way.
    static constexpr std::string_view COIN_PACK = "pack";
    static constexpr std::string_view REWARD = "reward";

    struct Change {
        std::string id;
        std::int64_t amount = 0;
        std::string why;
        VANTORO_RECORD(Change, id, amount, why)
    };
    // A change as a request carries it.
    struct Carried {
        std::string id;
        std::int64_t amount = 0;
        VANTORO_RECORD(Carried, id, amount)
    };
    struct Purchase {
        std::string id;
        // 0 a puck design, 1 a striker, as the store numbers its kinds.
        int kind = 0;
        int item = 0;
        std::int64_t price = 0;
        // Set when the request failed: from then on a record that does not list it settles it as not made.
        std::uint64_t failedAt = 0;
        VANTORO_RECORD(Purchase, id, kind, item, price, failedAt)
    };
    struct Account {
        std::string id;
        // The balance of the last own record taken, and its version (-1 before any).
        std::int64_t base = 0;
        std::int64_t version = -1;
        bool recorded = false;
        std::vector<Change> changes;
        std::vector<Purchase> purchases;
        VANTORO_RECORD(Account, id, base, version, recorded, changes, purchases)
    };
    struct Book {
        // Counts the requests that carry the ledger, so that a record can be told to be later than a failure.
        std::uint64_t sent = 0;
        std::vector<Account> accounts;
        VANTORO_RECORD(Book, sent, accounts)
    };

    explicit CoinLedger(Settings& prefs);

    // The balance to show: the last record's and the changes on their way.
    std::int64_t Balance(const std::string& account) const;
    // Whether an own record of the account was taken: only then is the ledger's balance the account's.
    bool Known(const std::string& account) const;
    bool Pending(const std::string& account) const;
    std::int64_t PendingFor(const std::string& account, std::string_view why) const;
    const std::vector<Change>& Changes(const std::string& account);
    const std::vector<Purchase>& Purchases(const std::string& account);
    // The changes a request carries: the oldest, as many as the services take in one request.
    static constexpr std::size_t MAX_CARRIED = 64;
    std::vector<Carried> ToCarry(const std::string& account) const;

    // Each saves at once: a kill right after must find it.
    const Change& Add(const std::string& account, std::int64_t amount, std::string_view why = {});
    const Purchase& AddPurchase(const std::string& account, int kind, int item, std::int64_t price);
    void PurchaseFailed(const std::string& account, const std::string& purchaseId);
    // At a sign-in: a purchase still unsettled from before has no answer coming.
    void PurchasesInterrupted(const std::string& account);
    void DropPurchase(const std::string& account, const std::string& purchaseId);
    // A request that carries the ledger is about to leave: its number, for Take.
    std::uint64_t Sending();

    // An own record of the account, from a request numbered `sentAs` (0 for one that can't be placed). `delivered`
    // are the ids that request carried and the services have now taken for certain. Older records change nothing.
    // Gives whether the record was taken.
    bool Take(const std::string& account, const User& record, std::uint64_t sentAs,
              const std::vector<std::string>& delivered = {});
    // What became of a purchase after the last Take: true made, false not made, absent still unsettled.
    static bool Listed(const User& record, const std::string& id);

    static std::string NewId();

private:
    Account& Of(const std::string& account);
    const Account* Find(const std::string& account) const;
    void Save();

    Settings& prefs;
    Book book;
};

} // namespace Vantoro
