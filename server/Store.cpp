#include "server/Store.h"

#include <algorithm>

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
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    std::string column = OwnedColumn(kind);
    Json owned = database.Transaction([&] {
        auto row = database.Select("SELECT " + column + " FROM users WHERE id = ?", me);
        Json list = row.Next() ? Json::parse(row.Text(0), nullptr, false) : Json::array();
        if (!list.is_array())
            list = Json::array();
        if (std::none_of(list.begin(), list.end(), [item](const Json& entry) { return entry == item; })) {
            list.push_back(item);
            database.Run("UPDATE users SET " + column + " = ? WHERE id = ?", list.dump(), me);
        }
        return list;
    });
    Json data;
    data[kind == Kind::Puck ? "boughtPucks" : "boughtStriker"] = std::move(owned);
    return Accepted("purchased", std::move(data));
}

} // namespace Vantoro::Services
