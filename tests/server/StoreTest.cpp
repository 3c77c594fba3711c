#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, APurchaseGrantsOwnershipAndDeductsNothing) {
    Json signedIn = services.Guest("device-a");
    std::string token = TokenOf(signedIn), id = IdOf(signedIn);
    for (const char* kind : {"pucks", "strikers"}) {
        Json items = services.Get(std::string("/v1/store/") + kind, token).json["data"];
        ASSERT_GE(items.size(), 3u) << kind;
        for (std::size_t n = 0; n < items.size(); ++n)
            EXPECT_EQ(items[n]["type"], n) << "numbered from 0";
    }
    Reply bought = services.Post("/v1/store/purchaseStriker", {{"strikerType", 3}}, token);
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_TRUE(bought.json["status"]);
    ASSERT_EQ(services.Post("/v1/store/purchasePuck", {{"puckType", 4}}, token).status, 200);
    ASSERT_EQ(services.Post("/v1/store/purchasePuck", {{"puckType", 4}}, token).status, 200) << "again: no harm";

    Json record = services.Get("/v1/game/get_user_data/" + id, token).json;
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
    EXPECT_EQ(services.Get("/v1/game/get_user_data/" + id, token).json["boughtPucks"], Json({0, 1, 4}));
}

} // namespace
} // namespace Vantoro::Services::Testing
