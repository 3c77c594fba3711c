#include "server/Config.h"

#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, TheSevenRemoteValuesAreServedAsTexts) {
    Reply reply = services.Get("/v1/config");
    ASSERT_TRUE(reply.json["status"]);
    const Json& values = reply.json["data"];
    ASSERT_EQ(values.size(), 7u);
    for (const auto& key : Config::Keys()) {
        ASSERT_TRUE(values[key].is_string()) << key;
        std::string text = values[key];
        bool flag = text == "True" || text == "False";
        bool object = Json::parse(text, nullptr, false).is_object();
        EXPECT_TRUE(key == "numOfGamesBeforeAd" ? text == "3" : flag || object) << key << " = " << text;
    }
}

struct SetCase {
    const char* key;
    const char* value;
    bool kept;
};

TEST_F(ServicesTest, SetConfigKeepsOnlyValuesThatFitTheirKey) {
    const SetCase CASES[] = {
        {"isTournamentOnly", "True", true},
        {"isUnderMaintenance", "yes", false},
        {"numOfGamesBeforeAd", "5", true},
        {"numOfGamesBeforeAd", "-1", false},
        {"numOfGamesBeforeAd", "five", false},
        {"carromVersionAndroid", R"({"version":"1.0.13","isMajor":true})", true},
        {"carromVersionAndroid", R"({"version":"one","isMajor":true})", false},
        {"adsConditions", R"({"OnevsOneAds":{"enable":"yes"}})", false},
        {"adsConditions", R"({"watchvideoAmount":50})", true},
        {"strikerProperties", R"({"data":[{"directionDeflectionPercentage":"wide"}]})", false},
        {"tournamentRuleConditions", "[true, false]", false},
        {"tournamentRuleConditions", "{not json", false},
        {"someOtherKey", "True", false},
    };
    for (const auto& c : CASES) {
        std::string before = services.Get("/v1/config").json["data"].value(c.key, "");
        EXPECT_EQ(services.Command({"set-config", c.key, c.value}), c.kept ? 0 : 1) << c.key << " " << c.value;
        std::string served = services.Get("/v1/config").json["data"].value(c.key, "");
        Json object = Json::parse(c.value, nullptr, false);
        if (!c.kept) {
            EXPECT_EQ(served, before) << c.key << " " << c.value;
        } else if (object.is_object()) {
            EXPECT_EQ(Json::parse(served), object) << c.key;
        } else {
            EXPECT_EQ(served, c.value) << c.key;
        }
    }
}

TEST_F(ServicesTest, TheBillboardIsPercentEncodedForTheClientToDecode) {
    Json signedIn = services.Guest("device-a");
    ASSERT_EQ(services.Command({"set-billboard", "Double coins + free spins: 50% off!"}), 0);
    Reply reply = services.Get("/v1/billboardMessage", TokenOf(signedIn));
    EXPECT_EQ(reply.json["data"]["message"], "Double%20coins%20%2B%20free%20spins%3A%2050%25%20off%21");
    EXPECT_EQ(services.Get("/v1/billboardMessage").status, 401);
}

} // namespace
} // namespace Vantoro::Services::Testing
