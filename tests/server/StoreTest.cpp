/*
 * Buys pucks and strikers over HTTP as a guest and checks what each call leaves in the player's
 * record. A purchase naming only the item grants it and leaves the gold alone, while one with a
 * purchaseId and a price is charged and granted in one step. Each test keeps one guest throughout,
 * so the expected balances and lists build on the calls before them. The refusal tables send raw
 * JSON text, which lets them carry wrong types and missing fields.
 */
#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, APurchaseGrantsOwnershipAndDeductsNothing) {
    Json signedIn = services.Guest("device-a");
    std::string token = TokenOf(signedIn), id = IdOf(signedIn);
    for (const char* kind : {"pucks", "strikers"}) {
        Json items = services.Get(std::string("/v1/store/") + kind, token).json["data"];
        // Without this the loop below would pass on an empty list, having compared nothing.
        ASSERT_GE(items.size(), 3u) << kind;
        for (std::size_t n = 0; n < items.size(); ++n)
            EXPECT_EQ(items[n]["type"], n) << "numbered from 0";
    }
    Reply bought = services.Post("/v1/store/purchaseStriker", {{"strikerType", 3}}, token);
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_TRUE(bought.json["status"]);
    ASSERT_EQ(services.Post("/v1/store/purchasePuck", {{"puckType", 4}}, token).status, 200);
    // The second purchase of puck 4 succeeds too, yet the list read below holds 4 once.
    ASSERT_EQ(services.Post("/v1/store/purchasePuck", {{"puckType", 4}}, token).status, 200) << "again: no harm";

    Json record = services.Get("/v1/game/get_user_data/" + id, token).json;
    // Striker 0 and pucks 0 and 1 belong to a new guest, so only 3 and 4 come from the purchases.
    EXPECT_EQ(record["boughtStriker"], Json({0, 3}));
    EXPECT_EQ(record["boughtPucks"], Json({0, 1, 4}));
    EXPECT_EQ(record["currentGold"], 5000) << "the client deducts";
    EXPECT_EQ(record["currentStriker"], 0) << "buying chooses nothing";

    // Owned, so the profile update may now choose them.
    Reply chosen = services.Put("/v1/auth/update_user", {{"currentStriker", 3}, {"currentPuck", 4}}, token);
    EXPECT_EQ(chosen.json["data"]["currentStriker"], 3);
    EXPECT_EQ(chosen.json["data"]["currentPuck"], 4);

    struct Case {
        const char* name;
        const char* path;
        std::string body;
        std::string token;
        int status;
    };
    // The first four rows carry a live token, so the body alone earns the 400. The last two pair a
    // valid body with a bad token and get 401.
    const Case CASES[] = {
        {"past the catalogue", "/v1/store/purchasePuck", R"({"puckType":6})", token, 400},
        {"a negative number", "/v1/store/purchaseStriker", R"({"strikerType":-1})", token, 400},
        {"the other kind's field", "/v1/store/purchaseStriker", R"({"puckType":2})", token, 400},
        {"a text", "/v1/store/purchasePuck", R"({"puckType":"2"})", token, 400},
        {"no session", "/v1/store/purchasePuck", R"({"puckType":2})", "", 401},
        {"a dead session", "/v1/store/purchasePuck", R"({"puckType":2})", "not-a-token", 401},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Send(services.port, "POST", c.path, c.body, c.token).status, c.status) << c.name;
    EXPECT_EQ(Send(services.port, "GET", "/v1/store/pucks", "", "").status, 401);
    // Puck 2 is asked for in the rows above, so a grant despite the refusal would show here as a
    // 2.
    EXPECT_EQ(services.Get("/v1/game/get_user_data/" + id, token).json["boughtPucks"], Json({0, 1, 4}));
}

// What a client sends when it names its changes: each taken once, whatever is sent again, and the whole balance
// beside them ignored.
TEST_F(ServicesTest, CoinChangesAndPricedPurchasesCountOnceWhateverIsSentAgain) {
    Json signedIn = services.Guest("device-b");
    std::string token = TokenOf(signedIn), id = IdOf(signedIn);
    EXPECT_EQ(signedIn["user"]["coinsVersion"], 0);
    EXPECT_EQ(signedIn["user"]["coinChanges"], Json::array());
    // Sends named changes together with the whole balance the client believes in; the calls below
    // show that only the changes move the gold.
    auto update = [&](Json changes, std::int64_t whole) {
        return services.Put("/v1/auth/update_user", {{"currentGold", whole}, {"coinChanges", std::move(changes)}},
                            token);
    };
    Json pack = {{{"id", "pack-1"}, {"amount", 1000}}};
    EXPECT_EQ(update(pack, 6000).json["data"]["currentGold"], 6000);
    // The same id again: taken twice, the 1000 would make 7000.
    Json again = update(pack, 6000).json["data"];
    EXPECT_EQ(again["currentGold"], 6000) << "a retry after a lost reply";
    // Two requests but one new change, so the version moves by one.
    EXPECT_EQ(again["coinsVersion"], 1);
    EXPECT_EQ(again["coinChanges"], Json({"pack-1"}));
    // A stale whole balance beside the changes gives nothing back.
    EXPECT_EQ(update(Json::array(), 9000).json["data"]["currentGold"], 6000);

    // A priced purchase is charged with its grant, once; the reply carries the record.
    Json buy = {{"puckType", 3}, {"purchaseId", "buy-1"}, {"price", 5000}};
    Reply bought = services.Post("/v1/store/purchasePuck", buy, token);
    ASSERT_TRUE(bought.json["status"]) << bought.body;
    // 6000 - 5000 = 1000, charged by the server this time, unlike a purchase without a price.
    EXPECT_EQ(bought.json["data"]["user"]["currentGold"], 1000);
    EXPECT_EQ(bought.json["data"]["boughtPucks"], Json({0, 1, 3}));
    EXPECT_EQ(services.Post("/v1/store/purchasePuck", buy, token).json["data"]["user"]["currentGold"], 1000)
        << "sent again";
    // Another purchase of an owned item costs nothing, and is taken as done.
    Json owned =
        services.Post("/v1/store/purchasePuck", {{"puckType", 3}, {"purchaseId", "buy-2"}, {"price", 5000}}, token)
            .json["data"]["user"];
    // The balance of 1000 couldn't pay 5000, so ownership settles this purchase without a charge.
    // Its id is still recorded, at the front of the list.
    EXPECT_EQ(owned["currentGold"], 1000);
    EXPECT_EQ(owned["coinChanges"][0], "buy-2");

    // Not enough coins: refused, nothing granted. The changes carried with it count first.
    Json striker = {{"strikerType", 2}, {"purchaseId", "buy-3"}, {"price", 3000}};
    // 1000 coins against a price of 3000.
    Reply refused = services.Post("/v1/store/purchaseStriker", striker, token);
    EXPECT_FALSE(refused.json["status"]);
    // The purchase keeps its id buy-3: a refusal doesn't use the id up, so the same purchase can
    // succeed once the coins are there. The reward brings the balance to exactly the price, which
    // is enough.
    striker["coinChanges"] = {{{"id", "reward-1"}, {"amount", 2000}}};
    Json paid = services.Post("/v1/store/purchaseStriker", striker, token).json["data"]["user"];
    EXPECT_EQ(paid["currentGold"], 0) << "1000 + 2000 - 3000";
    EXPECT_EQ(paid["boughtStriker"], Json({0, 2}));
    Json record = services.Get("/v1/game/get_user_data/" + id, token).json;
    EXPECT_EQ(record["currentGold"], 0);
    // The total counts coins received, so the 5000 and 3000 spent don't lower it.
    EXPECT_EQ(record["totalGold"], 8000) << "5000, the pack and the reward";
    // Newest first. The reward came in the same request as buy-3 but stands behind it, because it
    // was counted before the charge.
    EXPECT_EQ(record["coinChanges"], Json({"buy-3", "reward-1", "buy-2", "buy-1", "pack-1"}));

    struct Case {
        const char* name;
        std::string body;
    };
    const Case CASES[] = {
        {"a price of its own", R"({"puckType":2,"purchaseId":"x","price":1})"},
        {"a price with no name", R"({"puckType":2,"price":2500})"},
        {"a change with no id", R"({"puckType":2,"coinChanges":[{"amount":5}]})"},
        {"an id of odd characters", R"({"puckType":2,"coinChanges":[{"id":"a b","amount":5}]})"},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Send(services.port, "POST", "/v1/store/purchasePuck", c.body, token).status, 400) << c.name;
    // Another player's record shows none of it.
    Json other = services.Guest("device-c");
    // The same address as the owner's read above; the token decides whether the coin changes are
    // included.
    Json seen = services.Get("/v1/game/get_user_data/" + id, TokenOf(other)).json;
    EXPECT_FALSE(seen.contains("coinChanges"));
}

} // namespace
} // namespace Vantoro::Services::Testing
