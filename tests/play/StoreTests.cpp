// The store in the real window on the real services: buying, choosing, being refused, the accuracy bars, coin packs
// through the billing stand-in, and the coins that no failed request may lose or double.

#include "MetaFixture.h"
#include "engine/Settings.h"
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
    ASSERT_TRUE(Until(5, [&] { return Profile().currentCarromMen == 3; })) << "a bought design is the one in use";
    EXPECT_EQ(Profile().CurrentGold(), 0) << "5000 less the 5000 it costs";
    EXPECT_TRUE(Owns(Profile().boughtCarromMen, 3));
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

// Every road under every fault is CoinFaults' (CoinFaultTests.cpp); here, the two that a player meets most.
TEST_F(StorePlay, NoFailedRequestOfAPurchaseLosesOrDoublesCoins) {
    OpenStore();
    // The profile update that chooses the bought design fails: the design was paid for with the purchase, and is
    // owned, here and on the services.
    faulty->FailNext("PUT", "/v1/auth/update_user");
    Buy("Puck2");
    ASSERT_TRUE(Until(10, [&] { return Owns(Profile().boughtCarromMen, 2); }));
    Await("storeView");
    Do("wait 0.5");
    EXPECT_EQ(Profile().CurrentGold(), 2500);
    Json record = Record();
    EXPECT_EQ(record["currentGold"].GetInteger(), 2500);
    EXPECT_TRUE(Holds(record["boughtPucks"], 2));
    EXPECT_EQ(record["currentPuck"].GetInteger(), 0) << "not chosen, as the update that chooses it failed";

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
    EXPECT_EQ(Profile().CurrentGold(), 2500);
    EXPECT_EQ(Record()["currentGold"].GetInteger(), 2500);
    EXPECT_EQ(Hub().inGameStoreHandler->PendingCoinPacks(), 0);
}

// An earlier version of the game kept the coins of owed packs as one stored figure: the next sign-in credits them,
// once.
TEST_F(StorePlay, APackOwedByAnEarlierVersionIsCreditedOnce) {
    Engine::Get().Prefs().SetString("pendingCoinPacks", "1000");
    SignIn();
    ASSERT_TRUE(Until(10, [&] { return Record()["currentGold"].GetInteger() == 6000; }));
    EXPECT_EQ(Profile().CurrentGold(), 6000);
    SignIn();
    Do("wait 1");
    EXPECT_EQ(Record()["currentGold"].GetInteger(), 6000) << "once";
    EXPECT_EQ(Profile().CurrentGold(), 6000);
}

} // namespace
} // namespace Vantoro
