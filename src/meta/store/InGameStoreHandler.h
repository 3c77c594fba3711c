#pragma once
// The store's client: the catalogue lists, the purchases of puck designs and strikers, choosing the one in use,
// and the coin packs bought with money through the billing.
//
// The back end records ownership and deducts nothing; the client owns the balance. So a purchase is three steps:
// the purchase request (ownership), the profile update that sends the new balance and the chosen item, and a
// fresh read of the player's record. A purchase counts only when the back end's reply says so; once the profile
// update has been taken, the local profile takes the same balance and ownership at once, so a failed read after it
// can neither give the coins back nor lose the item. A purchase's answer goes to the tile that asked for it.
//
// A coin pack that the billing says is paid is kept as pending (a stored setting) until a profile update that
// carries it succeeds, and is then credited once. A failed update leaves it pending; the next store visit, coin
// pack or sign-in tries again.

#include "engine/Event.h"
#include "engine/Object.h"
#include "meta/store/StoreRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class InGameStoreHandler : public Component {
public:
    static constexpr std::string_view PENDING_COIN_PACKS = "pendingCoinPacks";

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
    // The answer goes to `answer` when given, and to the kind's event.
    void PurchasePuck(int productId, std::function<void(bool ok, int id)> answer = {});
    void PurchaseStriker(int productId, std::function<void(bool ok, int id)> answer = {});
    void Select(const PuckData& item, ItemType kind);
    // The profile update after a purchase: the balance less the price, and the item in use.
    void UpdateUserDetails(const PuckData& item, ItemType kind, std::function<void(bool ok)> done = {});

    // The billing, for a coin pack button.
    void BuyCoinPack(int pack);
    void InAppItemPurchased(int id);
    void OnFailedPurchase(const std::string& product, const std::string& reason);
    // Credits the pending coin packs, when there are any and the profile update takes them.
    void CreditPendingCoinPacks();
    std::int64_t PendingCoinPacks() const;

private:
    void Purchase(ItemType kind, int productId, std::function<void(bool, int)> answer);
    void SendProfile(std::int64_t gold, int striker, int puck, std::function<void(bool)> done);

    bool crediting = false;
};

} // namespace Vantoro::Carrom
