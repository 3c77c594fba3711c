#include "server/Store.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Vantoro::Services {

namespace {

struct Item {
    const char* name;
    int price;
};

// The first designs are every account's from the start; the second striker is free to take. The names "Puck"
// and "Striker" stand for the plain ones, which the client shows without a name.
constexpr Item PUCKS[] = {
    {"Puck", 0}, {"Ivory", 0}, {"Jade", 2500}, {"Ruby", 5000}, {"Sapphire", 10000}, {"Royal", 25000},
};
constexpr Item STRIKERS[] = {
    {"Striker", 0}, {"Swift", 0}, {"Steady", 3000}, {"Eagle", 8000}, {"Master", 20000}, {"Legend", 50000},
};

const char* OwnedColumn(Store::Kind kind) {
    return kind == Store::Kind::Puck ? "bought_pucks" : "bought_strikers";
}

} // namespace

int Store::Count(Kind kind) {
    return kind == Kind::Puck ? int(std::size(PUCKS)) : int(std::size(STRIKERS));
}

void Store::Register(Router& router) {
    for (Kind kind : {Kind::Puck, Kind::Striker}) {
        bool puck = kind == Kind::Puck;
        router.Add(
            "GET", puck ? "/v1/store/pucks" : "/v1/store/strikers",
            [this, kind](const Request& request, std::string_view) { return List(request, kind); }, SMALL_BODY);
        router.Add(
            "POST", puck ? "/v1/store/purchasePuck" : "/v1/store/purchaseStriker",
            [this, kind](const Request& request, std::string_view) { return Purchase(request, kind); }, SMALL_BODY);
    }
}

Response Store::List(const Request& request, Kind kind) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const Item* items = kind == Kind::Puck ? PUCKS : STRIKERS;
    Json list = Json::array();
    for (int n = 0; n < Count(kind); ++n) {
        Json item;
        item["_id"] = (kind == Kind::Puck ? "puck-" : "striker-") + std::to_string(n);
        item["name"] = items[n].name;
        item["price"] = items[n].price;
        item["locked"] = false;
        item["experienceRequired"] = 0;
        item["type"] = n;
        list.push_back(std::move(item));
    }
    return Accepted(kind == Kind::Puck ? "pucks" : "strikers", std::move(list));
}

Response Store::Purchase(const Request& request, Kind kind) {
    Json body = ParseObject(request.body);
    const char* key = kind == Kind::Puck ? "puckType" : "strikerType";
    int item = int(Integer(body, key, 0, Count(kind) - 1));
    std::optional<std::string> purchaseId = OptionalText(body, "purchaseId", 64);
    std::int64_t price = OptionalInteger(body, "price", 0, INT32_MAX).value_or(0);
    int listed = (kind == Kind::Puck ? PUCKS : STRIKERS)[item].price;
    if (price != 0 && price != listed)
        throw BadInput("price is neither the item's nor 0");
    if (price > 0 && (!purchaseId || purchaseId->empty()))
        throw BadInput("a priced purchase names itself");
    auto changes = Accounts::ReadCoinChanges(body);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    std::string column = OwnedColumn(kind);
    std::optional<Json> owned = database.Transaction([&]() -> std::optional<Json> {
        // The changes the client had not seen taken come first: the balance it checked the price against holds them.
        if (changes)
            for (const Accounts::CoinChange& change : *changes)
                Accounts::ApplyCoinChange(database, me, change);
        auto row = database.Select("SELECT " + column + " FROM users WHERE id = ?", me);
        Json list = row.Next() ? Json::parse(row.Text(0), nullptr, false) : Json::array();
        if (!list.is_array())
            list = Json::array();
        bool had = std::any_of(list.begin(), list.end(), [item](const Json& entry) { return entry == item; });
        bool named = purchaseId && !purchaseId->empty();
        if (named && Accounts::CoinChangeTaken(database, me, *purchaseId))
            return list;
        // An item owned already costs nothing; the purchase still counts as taken, so that the client learns so.
        std::int64_t charge = had ? 0 : price;
        if (charge > Accounts::Balance(database, me))
            return std::nullopt;
        if (named)
            Accounts::ApplyCoinChange(database, me, {*purchaseId, -charge});
        if (!had) {
            list.push_back(item);
            database.Run("UPDATE users SET " + column + " = ? WHERE id = ?", list.dump(), me);
        }
        return list;
    });
    if (!owned)
        return Refused(402, "not enough coins for this item", Reason::NONE,
                       Json{{"user", accounts.OwnRecord(me, request)}});
    Json data;
    data[kind == Kind::Puck ? "boughtPucks" : "boughtStriker"] = std::move(*owned);
    data["user"] = accounts.OwnRecord(me, request);
    return Accepted("purchased", std::move(data));
}

} // namespace Vantoro::Services
