/*
 * Keeps one book of accounts in memory and writes the whole of it to the settings after each
 * change. Add and AddPurchase append entries with fresh ids, Sending numbers a request, and Take
 * uses the record that comes back to remove what is settled and move the base balance. One
 * counter, `book.sent`, numbers both requests and purchase failures, so comparing two numbers
 * tells which came first.
 */
#include "services/accounts/CoinLedger.h"

#include "engine/Random.h"
#include "engine/Settings.h"
#include "services/accounts/User.h"

#include <algorithm>

namespace Vantoro {

CoinLedger::CoinLedger(Settings& prefs) : prefs(prefs) {
    // With no readable stored record the book stays at its defaults: no accounts, and a counter at
    // 0.
    if (auto stored = ReadRecord<Book>(prefs.GetString(std::string(KEY))))
        book = std::move(*stored);
}

const CoinLedger::Account* CoinLedger::Find(const std::string& account) const {
    auto found = std::find_if(book.accounts.begin(), book.accounts.end(),
                              [&](const Account& entry) { return entry.id == account; });
    return found == book.accounts.end() ? nullptr : &*found;
}

// Creates the account on first use, so even Changes and Purchases can add an entry, though they
// don't save it. The push can move the other accounts, so a reference from an earlier call may not
// outlive a call for a new account.
CoinLedger::Account& CoinLedger::Of(const std::string& account) {
    if (const Account* found = Find(account))
        return const_cast<Account&>(*found);
    book.accounts.push_back({.id = account});
    return book.accounts.back();
}

void CoinLedger::Save() {
    prefs.SetString(std::string(KEY), ToText(book));
    prefs.Save();
}

std::int64_t CoinLedger::Balance(const std::string& account) const {
    const Account* entry = Find(account);
    if (!entry)
        return 0;
    std::int64_t balance = entry->base;
    for (const Change& change : entry->changes)
        balance += change.amount;
    // A base of 100 with a pending change of -150 shows 0, not -50. The stored base and changes
    // keep their true values.
    return std::max<std::int64_t>(0, balance);
}

bool CoinLedger::Known(const std::string& account) const {
    const Account* entry = Find(account);
    return entry && entry->recorded;
}

bool CoinLedger::Pending(const std::string& account) const {
    const Account* entry = Find(account);
    return entry && (!entry->changes.empty() || !entry->purchases.empty());
}

std::int64_t CoinLedger::PendingFor(const std::string& account, std::string_view why) const {
    std::int64_t total = 0;
    if (const Account* entry = Find(account))
        for (const Change& change : entry->changes)
            if (change.why == why)
                total += change.amount;
    return total;
}

const std::vector<CoinLedger::Change>& CoinLedger::Changes(const std::string& account) {
    return Of(account).changes;
}

const std::vector<CoinLedger::Purchase>& CoinLedger::Purchases(const std::string& account) {
    return Of(account).purchases;
}

std::vector<CoinLedger::Carried> CoinLedger::ToCarry(const std::string& account) const {
    std::vector<Carried> carried;
    // Add appends and Take erases without reordering, so the first entries are the oldest. With 70
    // pending, the last 6 wait until earlier ones are taken.
    if (const Account* entry = Find(account))
        for (const Change& change : entry->changes)
            if (carried.size() < MAX_CARRIED)
                carried.push_back({change.id, change.amount});
    return carried;
}

std::string CoinLedger::NewId() {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : SecureRandomBytes(12)) {
        // Two digits a byte, high half first: 0xA7 gives "a7", and 12 bytes give 24 digits.
        id += DIGITS[byte >> 4];
        id += DIGITS[byte & 15];
    }
    return id;
}

const CoinLedger::Change& CoinLedger::Add(const std::string& account, std::int64_t amount, std::string_view why) {
    Account& entry = Of(account);
    entry.changes.push_back({NewId(), amount, std::string(why)});
    Save();
    return entry.changes.back();
}

const CoinLedger::Purchase& CoinLedger::AddPurchase(const std::string& account, int kind, int item,
                                                    std::int64_t price) {
    Account& entry = Of(account);
    entry.purchases.push_back({NewId(), kind, item, price, 0});
    Save();
    return entry.purchases.back();
}

void CoinLedger::PurchaseFailed(const std::string& account, const std::string& purchaseId) {
    // A number of its own, so that every request sent from now on is later.
    ++book.sent;
    for (Purchase& purchase : Of(account).purchases)
        if (purchase.id == purchaseId)
            purchase.failedAt = book.sent;
    Save();
}

void CoinLedger::PurchasesInterrupted(const std::string& account) {
    ++book.sent;
    // A purchase that already has a failure number keeps it. A higher one would make it wait for a
    // still later request.
    for (Purchase& purchase : Of(account).purchases)
        if (purchase.failedAt == 0)
            purchase.failedAt = book.sent;
    Save();
}

void CoinLedger::DropPurchase(const std::string& account, const std::string& purchaseId) {
    std::erase_if(Of(account).purchases, [&](const Purchase& purchase) { return purchase.id == purchaseId; });
    Save();
}

std::uint64_t CoinLedger::Sending() {
    ++book.sent;
    Save();
    return book.sent;
}

bool CoinLedger::Listed(const User& record, const std::string& id) {
    return std::find(record.coinChanges.begin(), record.coinChanges.end(), id) != record.coinChanges.end();
}

bool CoinLedger::Take(const std::string& account, const User& record, std::uint64_t sentAs,
                      const std::vector<std::string>& delivered) {
    Account& entry = Of(account);
    auto taken = [&](const std::string& id) {
        return Listed(record, id) || std::find(delivered.begin(), delivered.end(), id) != delivered.end();
    };
    std::erase_if(entry.changes, [&](const Change& change) { return taken(change.id); });
    // A purchase that failed is settled by a later request's record: listed, it was made; not listed, it was not.
    std::erase_if(entry.purchases, [&](const Purchase& purchase) {
        // With failedAt 5, the record of request 6 settles the purchase even when it is not
        // listed, while a late reply to request 4 leaves it. A `sentAs` of 0 settles only listed
        // ones.
        return Listed(record, purchase.id) || (purchase.failedAt > 0 && sentAs > purchase.failedAt);
    });
    // A back end that keeps no versions answers every update with the balance it was sent.
    bool newer = !entry.recorded || record.coinsVersion < 0 || record.coinsVersion >= entry.version;
    // An older record still clears the ids it lists, but must not put back an older base.
    if (newer) {
        entry.recorded = true;
        entry.base = record.currentGold;
        entry.version = record.coinsVersion;
    }
    Save();
    return newer;
}

} // namespace Vantoro
