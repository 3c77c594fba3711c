#pragma once
// The store's client: the catalogue lists, the purchases of puck designs and strikers, choosing the one in use,
// and the coin packs bought with money through the billing.
//
// A purchase is three steps: the purchase request, which the back end charges in the same step that grants the
// item; the profile update that chooses the item; and a fresh read of the player's record. The purchase names
// itself and carries its price, so a purchase sent again is charged once, and the reply's own record gives the
// profile its balance and its items. While the outcome is unknown (no reply), the purchase is kept in the coin
// ledger as unsettled (CoinLedger) and sent again at once under the same name, which the back end makes once
// either way; when that fails too, it stays unsettled until the next own record says how it ended. Nothing is
// owned unpaid. A purchase's answer goes to the tile that asked for it.
//
// A coin pack that the billing says is paid is owed (PendingCoinPacks): a change in the coin ledger from that moment
// until a reply shows the back end took it, once. It survives a failed update, the game's end and a logout; it is
// sent again at once, and then at the next store visit, coin pack or sign-in. "Coins on the way" is said only while
// the ledger still holds it.

#include "engine/Event.h"
#include "engine/Object.h"
#include "meta/store/StoreRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

// How a purchase ended, as far as the phone can tell.
enum class PurchaseOutcome {
    Bought,
    // The back end said no (not enough coins on its books): nothing was taken.
    Refused,
    // It did not go through: nothing was taken.
    NotMade,
    // The back end could not be asked: the next record settles it.
    Unsettled,
};

class InGameStoreHandler : public Component {
public:
    using Answer = std::function<void(PurchaseOutcome, int id)>;
    // Where an earlier version of the game kept the coins of paid packs not yet credited.
    static constexpr std::string_view OLD_PENDING_COIN_PACKS = "pendingCoinPacks";

    // Set with the scene.
    std::string serverUrl;
    std::string purchasePuckUrl;
    std::string purchaseStrikerUrl;
    std::string getStrikersUrl;
    std::string getPucksUrl;
    // Coins credited per coin pack, by pack number, and the billing's product of each.
    std::vector<std::int64_t> inAppPurchasesPriceList;
    std::vector<std::string> inAppProductIds;

    int tempPuckPurchased = -1;
    int tempStrikerPurchased = -1;
    bool hasChangedSomething = false;

    Event<bool, int> onPuckPurchaseComplete;
    Event<bool, int> onStrikerPurchaseComplete;
    Event<const std::vector<PuckData>&> onGetStrikersList;
    Event<const std::vector<PuckData>&> onGetPucksList;
    Event<> onUpdateUserDetials;

    std::string PurchasePuckUrl() const;
    std::string PurchaseStrikerUrl() const;
    std::string GetStrikersUrl() const;
    std::string GetPucksUrl() const;

    void GetPucksList();
    void GetStrikersList();
    // The answer goes to `answer` when given, and to the kind's event (true only when bought). `price` is what the
    // purchase pays: the item's, or 0 for a gift.
    void PurchasePuck(int productId, int price, Answer answer = {});
    void PurchaseStriker(int productId, int price, Answer answer = {});
    void Select(const PuckData& item, ItemType kind);
    // The profile update after a purchase: the item in use, the balance as the purchase left it.
    void UpdateUserDetails(const PuckData& item, ItemType kind, std::function<void(bool ok)> done = {});

    // The billing, for a coin pack button.
    void BuyCoinPack(int pack);
    void InAppItemPurchased(int id);
    void OnFailedPurchase(const std::string& product, const std::string& reason);
    // Sends what the coin ledger holds on its way for the player (coin changes, unsettled purchases), if anything:
    // at every sign-in and store visit.
    void SettleCoins();
    // The coins of paid packs not yet seen taken by the back end.
    std::int64_t PendingCoinPacks() const;

private:
    void Purchase(ItemType kind, int productId, int price, Answer answer);
    void SendPurchase(ItemType kind, int productId, int price, std::string purchaseId, Answer answer, bool again);
    void Finish(ItemType kind, int productId, PurchaseOutcome outcome, const Answer& answer);
    void SendProfile(int striker, int puck, std::function<void(bool)> done);
    void CreditPacks(bool again = true);
};

} // namespace Vantoro::Carrom
