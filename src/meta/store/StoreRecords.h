#pragma once
// The store's records: an item of the catalogue, the list replies and the two purchase bodies. An item's `type`
// is its number within its kind, counted from 0: the number the profile keeps as its current and owned designs.

#include "engine/Record.h"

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

struct PurchasePuckInfo {
    int puckType = 0;
    VANTORO_RECORD(PurchasePuckInfo, puckType)
};

struct PurchaseStrikerInfo {
    int strikerType = 0;
    VANTORO_RECORD(PurchaseStrikerInfo, strikerType)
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
