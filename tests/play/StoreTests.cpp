// The store in the real window on the real services: buying, choosing, being refused, the accuracy bars, coin packs
// through the billing stand-in, and the coins that no failed request may lose or double.

#include "MetaFixture.h"
#include "engine/Vendors.h"
#include "match/GamePlayHandler.h"
#include "meta/store/InGameStoreHandler.h"
#include "meta/store/StoreUIManager.h"

namespace Vantoro {
namespace {

using Testing::MetaTest;

class StorePlay : public MetaTest {
protected:
    StorePlay() { SignInPastTheReward(); }

    void OpenStore() {
        Do("tap storeButton");
        Do("wait 0.5");
        Await("Royal");
        Await("storeView");
    }

    // What the services hold for the player.
    Json Record() {
        std::optional<Json> parsed;
        bool done = false;
        WebService::Instance->SendRequest(
            Url() + "/v1/game/get_user_data/" + Profile().playerServerId, "",
            [&](bool ok, std::string text) {
                done = true;
                if (ok)
                    parsed = Json::Parse(text);
            },
            "GET", true);
        EXPECT_TRUE(Until(5, [&] { return done; }));
        return parsed.value_or(Json());
    }
    static bool Holds(const Json& list, int item) {
        if (const Json::Array* items = list.GetArray())
            for (const Json& entry : *items)
                if (entry.GetInteger() == item)
                    return true;
        return false;
    }
    bool Owns(const std::vector<int>& owned, int item) {
        return std::find(owned.begin(), owned.end(), item) != owned.end();
    }

    // Buys a priced item by its tile, answering the question.
    void Buy(const std::string& tile) {
        Do("tap buy" + tile);
        Await("Do you want to get this item?");
        Do("tap Yes");
        Do("wait 0.3");
        Do("wait 0.3");
    }
};

TEST_F(StorePlay, BuyChooseBeRefusedAndSeeItOnTheBoard) {
    ASSERT_EQ(Profile().CurrentGold(), 5000);
    Carrom::StrikerAccuracyInfo accuracy;
    accuracy.maxDirectionOffsetError = 0.5f;
    accuracy.maxForceOffsetError = 0;
    for (auto [direction, force] : {std::pair{0.5f, 0.0f}, {0.25f, 0.1f}, {0.0f, 0.0f}, {0.7f, 0.2f}}) {
        Carrom::StrikerProperties striker;
        striker.directionDeflectionPercentage = direction;
        striker.forceDeflectionPercentage = force;
        accuracy.data.push_back(striker);
    }
    Hub().strikerAccuracyInfo = accuracy;
    OpenStore();
    Do("picture /tmp/carrom-store-pucks.png");

    Buy("Puck3");
    ASSERT_TRUE(Until(5, [&] { return Profile().CurrentGold() == 0; })) << "5000 less the 5000 it costs";
    EXPECT_TRUE(Owns(Profile().boughtCarromMen, 3));
    EXPECT_EQ(Profile().currentCarromMen, 3) << "a bought design is the one in use";
    Json record = Record();
    EXPECT_EQ(record["currentGold"].GetInteger(), 0);
    EXPECT_EQ(record["currentPuck"].GetInteger(), 3);
    EXPECT_TRUE(Holds(record["boughtPucks"], 3));
    Await("storeView");

    Do("tap strikersTab");
    Await("Legend");
    Do("wait 0.5");
    Do("picture /tmp/carrom-store-strikers.png");
    // The bars: direction 1 - 0.25 / 0.5; force over a maximum of 0 is full when there is no deflection, empty
    // when there is; a striker with no entry has none.
    auto& store = *Hub().storeUiManager;
    auto bars = [&](int striker) {
        for (Object* tile : store.Tiles(Carrom::ItemType::STRIKER))
            if (auto* product = tile->GetComponent<Carrom::StoreProduct>(); product && product->MyData.type == striker)
                return std::tuple{product->uiReferences.accuracySliderGO.IsActive(),
                                  AsNumber(product->uiReferences.directionAccuracySlider.Get("fill")),
                                  AsNumber(product->uiReferences.forceAccuracySlider.Get("fill"))};
        return std::tuple{false, -1.0, -1.0};
    };
    EXPECT_EQ(bars(1), std::tuple(true, 0.5, 0.0));
    EXPECT_EQ(bars(2), std::tuple(true, 1.0, 1.0)) << "0/0: nothing to err by";
    EXPECT_EQ(bars(3), std::tuple(true, 0.0, 0.0)) << "beyond the maximum stays at 0";
    EXPECT_FALSE(std::get<0>(bars(5)));

    Do("tap buyStriker2");
    Await("Do you want to get this item?");
    Do("tap Yes");
    Do("wait 0.3");
    Await("You do not have enough coins to complete this purchase.");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");
    EXPECT_FALSE(Owns(Profile().boughtStrikers, 2));

    // A free striker is taken without a question.
    Do("tap buyStriker1");
    ASSERT_TRUE(Until(5, [&] { return Profile().currentStriker == 1; }));
    EXPECT_FALSE(Shown("Do you want to get this item?"));
    EXPECT_EQ(Profile().CurrentGold(), 0);
    Await("storeView");
    Do("tap selectStriker0");
    ASSERT_TRUE(Until(5, [&] { return Profile().currentStriker == 0; }));
    Await("storeView");
    Do("tap selectStriker1");
    ASSERT_TRUE(Until(5, [&] { return Profile().currentStriker == 1; }));
    EXPECT_EQ(Record()["currentStriker"].GetInteger(), 1);

    Await("storeView");
    Do("tap storeBack");
    Await("homeView");
    Do("wait 0.5");
    Do("tap Practice");
    Await("hudScreenView");
    const auto& me = Hub().gamePlayHandler->playerInfo.at(0);
    EXPECT_EQ(me.playerData.currentSelectedPuck, 3) << "the next match is played with the new design";
    EXPECT_EQ(me.playerData.currentSelectedStriker, 1);
    Do("picture /tmp/carrom-store-board.png");
}

TEST_F(StorePlay, NoFailedRequestOfAPurchaseLosesOrDoublesCoins) {
    OpenStore();
    // Each request of a purchase of the 2500-coin design fails in turn. The purchase request: nothing happens.
    // The profile update: the player keeps the coins and the services keep the ownership they recorded, which the
    // next read of the record brings. The record read: the update has been taken, so the phone takes it too.
    struct Case {
        const char* method;
        const char* path;
        std::int64_t coins;
        bool ownedHere;
        bool ownedThere;
    };
    const Case CASES[] = {
        {"POST", "/v1/store/purchasePuck", 5000, false, false},
        {"PUT", "/v1/auth/update_user", 5000, false, true},
    };
    for (const Case& c : CASES) {
        int failed = faulty->Failed();
        faulty->FailNext(c.method, c.path);
        Buy("Puck2");
        ASSERT_TRUE(Until(10, [&] { return faulty->Failed() > failed; })) << c.path;
        Await("storeView");
        Do("wait 0.5");
        if (Shown("There waas an error buying this product.")) {
            Do("wait 0.5");
            Do("tap OK");
            Do("wait 0.5");
        }
        Do("wait 0.5");
        Do("wait 0.5");
        EXPECT_EQ(Profile().CurrentGold(), c.coins) << c.path;
        EXPECT_EQ(Owns(Profile().boughtCarromMen, 2), c.ownedHere) << c.path;
        Json record = Record();
        EXPECT_EQ(record["currentGold"].GetInteger(), c.coins) << c.path;
        EXPECT_EQ(Holds(record["boughtPucks"], 2), c.ownedThere) << c.path;
    }

    // The record read fails after the update was taken: the phone holds what the services hold.
    faulty->FailNext("GET", "/v1/game/get_user_data/" + Profile().playerServerId);
    Buy("Puck2");
    ASSERT_TRUE(Until(10, [&] { return Owns(Profile().boughtCarromMen, 2); }));
    Await("storeView");
    Json record = Record();
    EXPECT_EQ(Profile().CurrentGold(), 2500);
    EXPECT_EQ(record["currentGold"].GetInteger(), 2500);
    EXPECT_TRUE(Holds(record["boughtPucks"], 2));
    std::int64_t balance = Profile().CurrentGold();

    // A coin pack whose upload fails stays owed and is credited once, at the next upload that works.
    faulty->FailNext("PUT", "/v1/auth/update_user");
    Do("tap coinPack0");
    Await("Store purchase");
    Do("tap standInSucceed");
    Await("Your coins are paid for");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");
    EXPECT_EQ(Profile().CurrentGold(), balance);
    EXPECT_EQ(Hub().inGameStoreHandler->PendingCoinPacks(), 1000);
    Do("tap storeBack");
    Await("homeView");
    Do("wait 0.5");
    OpenStore();
    ASSERT_TRUE(Until(5, [&] { return Profile().CurrentGold() == balance + 1000; }));
    EXPECT_EQ(Hub().inGameStoreHandler->PendingCoinPacks(), 0);
    Do("tap storeBack");
    Await("homeView");
    Do("wait 0.5");
    OpenStore();
    Do("wait 1");
    EXPECT_EQ(Profile().CurrentGold(), balance + 1000) << "credited once";
    EXPECT_EQ(Record()["currentGold"].GetInteger(), balance + 1000);

    // A refused and a failed billing purchase credit nothing.
    Do("tap coinPack1");
    Await("Store purchase");
    Do("tap standInFail");
    Await("Purchase Failed!!!");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");
    Do("tap coinPack1");
    Await("Store purchase");
    Do("tap standInCancel");
    Do("wait 1");
    EXPECT_EQ(Profile().CurrentGold(), balance + 1000);
}

} // namespace
} // namespace Vantoro
