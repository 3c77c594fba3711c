#pragma once

// The store: its catalogue of puck designs and strikers, and what each account owns of them.
//
// Items are numbered from 0 within their kind; an item's number is what the player's record keeps as its current
// striker or puck design and in its owned lists. A purchase grants ownership. A client that names its purchase
// ("purchaseId") and the price it pays ("price": the item's, or 0 for the daily reward's gift) is charged in the
// same transaction that grants the item, as a coin change of that id (Accounts), so no failure anywhere leaves an
// item owned and unpaid, or paid and not owned; the reply carries the own record, balance included. A client that
// names neither is charged nothing here and sends its new balance with the profile update that follows. The daily
// reward grants its puck designs and strikers through the same purchase. Buying an item already owned changes
// nothing and is still a success, so a purchase the client sends again after a lost reply does no harm.

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Reply.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <string_view>

namespace Vantoro::Services {

class Store {
public:
    enum class Kind { Puck, Striker };

    Store(Database& database, Sessions& sessions, Accounts& accounts)
        : database(database), sessions(sessions), accounts(accounts) {}
    void Register(Router& router);

    // How many items of a kind the catalogue holds: numbers 0 to Count() - 1.
    static int Count(Kind kind);

private:
    Response List(const Request& request, Kind kind);
    Response Purchase(const Request& request, Kind kind);

    Database& database;
    Sessions& sessions;
    Accounts& accounts;
};

} // namespace Vantoro::Services
