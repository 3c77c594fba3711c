#pragma once
// The store's records: an item of the catalogue, the list replies and the two purchase bodies. An item's `type`
// is its number within its kind, counted from 0: the number the profile keeps as its current and owned designs.

#include "engine/Record.h"
#include "services/accounts/CoinLedger.h"
#include "services/accounts/User.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

enum class ItemType { PUCK = 0, STRIKER = 1 };

struct PuckData {
    std::string _id;
    std::string name;
    int price = 0;
    bool locked = false;
    int experienceRequired = 0;
    int type = 0;
    VANTORO_RECORD(PuckData, _id, name, price, locked, experienceRequired, type)
};

struct PucksListInfo {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<std::vector<PuckData>> data;
    VANTORO_RECORD(PucksListInfo, statusCode, message, status, type, data)
};

// The purchase bodies. Beside the item: the purchase's own id and the price it pays (0 for the daily reward's
// gift), so that the services charge it once with the grant, and the coin changes still on their way, which the
// services take first.
struct PurchasePuckInfo {
    int puckType = 0;
    std::string purchaseId;
    std::int64_t price = 0;
    std::vector<CoinLedger::Carried> coinChanges;
    VANTORO_RECORD(PurchasePuckInfo, puckType, purchaseId, price, coinChanges)
};

struct PurchaseStrikerInfo {
    int strikerType = 0;
    std::string purchaseId;
    std::int64_t price = 0;
    std::vector<CoinLedger::Carried> coinChanges;
    VANTORO_RECORD(PurchaseStrikerInfo, strikerType, purchaseId, price, coinChanges)
};

// A purchase's reply: the own record, from a back end that charges the purchase (none from one that does not).
struct PurchaseData {
    std::optional<User> user;
    VANTORO_RECORD(PurchaseData, user)
};
struct PurchaseReply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    PurchaseData data;
    VANTORO_RECORD(PurchaseReply, statusCode, message, status, type, data)
};

// Any reply's envelope.
struct StoreReply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    VANTORO_RECORD(StoreReply, statusCode, message, status, type)
};

} // namespace Vantoro::Carrom
