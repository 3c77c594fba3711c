// The player directory beside the realtime engine: the profile text, the filters, the profiles' own rules and the
// engine's room steps that a game finding its own players would take.

#include "core/Constants.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "match/MatchFixture.h"
#include "match/rooms/CarromNetworkMessenger.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/ProductProfile.h"
#include "match/rooms/PunNetwork.h"
#include "services/connectivity/InternetReachability.h"

namespace Vantoro::Testing {
namespace {

using NetworkManagement::NetworkManager;
using NetworkManagement::NetworkState;
using NetworkManagement::PlayerProfile;
using NetworkManagement::PlayerProfileDataInfo;
using NetworkManagement::PlayerProfilePtr;
using NetworkManagement::PlayerState;
using NetworkManagement::PunNetwork;
using NetworkManagement::Room;
using NetworkManagement::RoomOptions;

// Builds a profile from the fields the directory tests vary; the rest keep the defaults of the
// info record. The prize serves as the player's stake.
PlayerProfilePtr Profile(std::string id, std::string name, std::int32_t prize, PlayerState state, bool isFriend,
                         bool isPrivate = false, bool isTournament = false) {
    PlayerProfileDataInfo info;
    info.id = std::move(id);
    info.userName = std::move(name);
    info.prize = prize;
    info.state = state;
    info.isFriend = isFriend;
    info.isPriavte = isPrivate;
    info.isTournament = isTournament;
    return std::make_shared<PlayerProfile>(info);
}

// Keeps the order of the list, so comparing ids also checks that a filter does not reorder
// players.
std::vector<std::string> Ids(const NetworkManager::Players& players) {
    std::vector<std::string> ids;
    for (auto& player : players)
        ids.push_back(player->id);
    return ids;
}

// The directory is static, so whatever a test puts in it would still be there for the next one.
// The destructor empties it, even when a test stops early at an ASSERT.
class DirectoryTest : public MatchTest {
protected:
    ~DirectoryTest() override {
        NetworkManager::mainPlayer.reset();
        NetworkManager::opponentPlayer.reset();
        NetworkManager::detectedPlayers.clear();
    }
};

TEST(ProfileText, KeepsEveryFieldThroughARoundTrip) {
    PlayerProfileDataInfo info;
    info.id = "srv-7";
    info.imageURL = "https://example.com/a.png";
    info.imageName = "a.png";
    info.userName = "Inês";
    info.state = PlayerState::Playing;
    info.coins = 2500;
    info.prize = 1000;
    info.cue = 3;
    info.levelxp = 12;
    info.theme = 2;
    info.isPriavte = true;
    info.isTournament = false;
    PlayerProfile sent(info);

    // Twelve fields, each closed by a semicolon, the last one too. The state goes out as its
    // number, here 4 for Playing, and the flags as True or False.
    std::string text = NetworkManager::PlayerToString(&sent);
    EXPECT_EQ(text, "srv-7;https://example.com/a.png;a.png;Inês;4;2500;1000;3;12;2;True;False;");

    // Friendship is not part of the text. The reader gets a check from its caller and puts the id
    // it has just read to it.
    auto back = NetworkManager::PlayerFromString(text, [](const std::string& id) { return id == "srv-7"; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "srv-7");
    EXPECT_EQ(back->imageURL, "https://example.com/a.png");
    EXPECT_EQ(back->imageName, "a.png");
    EXPECT_EQ(back->userName, "Inês");
    EXPECT_EQ(back->state, PlayerState::Playing);
    EXPECT_EQ(back->coins, 2500);
    EXPECT_EQ(back->prize, 1000);
    EXPECT_EQ(back->cue, 3);
    EXPECT_EQ(back->levelXp, 12);
    EXPECT_EQ(back->theme, 2);
    EXPECT_TRUE(back->isPrivate);
    EXPECT_FALSE(back->isTournament);
    EXPECT_TRUE(back->isFriend) << "the friend check hears the id";
    EXPECT_FALSE(back->isMain);
    // No player gives an empty text, which PlayerFromString reads as a profile of defaults.
    EXPECT_EQ(NetworkManager::PlayerToString(nullptr), "");
}

// Draws the line between a short text and a damaged one: fields that are absent fall back to
// defaults, while a field that is present but unreadable refuses the whole profile.
TEST(ProfileText, MissingFieldsKeepTheirDefaultsAndDamagedOnesRefuseTheText) {
    // Also passes no friend check at all, which the reader has to accept.
    auto empty = NetworkManager::PlayerFromString("", {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id, "-1");
    EXPECT_EQ(empty->state, PlayerState::Offline);
    EXPECT_EQ(empty->levelXp, 1);
    EXPECT_EQ(empty->coins, 0);

    // Only id and picture link are given, so the name stays empty and the level stays at its
    // default of 1, not 0.
    auto two = NetworkManager::PlayerFromString("a;b;", {});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->id, "a");
    EXPECT_EQ(two->imageURL, "b");
    EXPECT_EQ(two->userName, "");
    EXPECT_EQ(two->levelXp, 1);

    // Flags are read in any case, and a thirteenth field is skipped. Counting from the id, the 5
    // is the tenth field, the theme.
    auto lowerCase = NetworkManager::PlayerFromString("a;;;;0;1;2;3;4;5;true;FALSE;ignored;", {});
    ASSERT_TRUE(lowerCase);
    EXPECT_TRUE(lowerCase->isPrivate);
    EXPECT_EQ(lowerCase->theme, 5);

    // In order: a word for the state, coins beyond 32 bits, a flag that is neither true nor false,
    // and a number followed by a space.
    for (const char* damaged : {"x;;;;one;", "x;;;;0;99999999999;", "x;;;;0;1;2;3;4;5;yes;", "x;;;;0;1 ;"})
        EXPECT_FALSE(NetworkManager::PlayerFromString(damaged, {})) << damaged;
}

// Covers both forms of FindPlayers. The one with a text treats the stake as an upper limit; the
// one that starts with the stake wants it exact and also sorts by kind of room.
TEST_F(DirectoryTest, FiltersKeepThePlayersTheirArgumentsName) {
    NetworkManager::detectedPlayers = {
        Profile("a", "Asha", 1000, PlayerState::Online, true),
        Profile("b", "Ravi", 2000, PlayerState::Online, false),
        Profile("c", "Ashok", 500, PlayerState::Away, false),
        Profile("d", "Devi", 1000, PlayerState::Online, false, true, false),
        Profile("e", "Esha", 1000, PlayerState::Online, false, false, true),
    };
    // An empty text and a stake of 0 switch their filters off, so all five stay.
    EXPECT_EQ(NetworkManager::FindPlayers("", 0, false, false).size(), 5u);
    // Only the player with a stake of 2000 drops out; the one with 500 stays.
    EXPECT_EQ(Ids(NetworkManager::FindPlayers("", 1000, false, false)), (std::vector<std::string>{"a", "c", "d", "e"}))
        << "a stake of at most 1000";
    EXPECT_EQ(Ids(NetworkManager::FindPlayers("sh", 0, false, false)), (std::vector<std::string>{"a", "c", "e"}));
    // The third argument drops the player who is Away.
    EXPECT_EQ(Ids(NetworkManager::FindPlayers("sh", 0, true, false)), (std::vector<std::string>{"a", "e"}));
    // The fourth argument keeps friends only.
    EXPECT_EQ(Ids(NetworkManager::FindPlayers("", 0, false, true)), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Ids(NetworkManager::FindPlayers(1000, false, false, false, false)), (std::vector<std::string>{"a"}))
        << "exactly 1000, in an open room that is no tournament's";
    // The last argument asks for private rooms, which swaps the open room's player for the private
    // one.
    EXPECT_EQ(Ids(NetworkManager::FindPlayers(1000, false, false, false, true)), (std::vector<std::string>{"d"}));
    // The second argument asks for tournaments. Each of these three searches finds a different
    // player although all three have the same stake.
    EXPECT_EQ(Ids(NetworkManager::FindPlayers(1000, true, false, true, false)), (std::vector<std::string>{"e"}));
}

TEST_F(DirectoryTest, AProfilesCoinsNeverFallBelowTheLocalPlayersStake) {
    NetworkManager::mainPlayer = Profile("me", "Me", 100, PlayerState::Online, false);
    auto other = Profile("o", "Other", 40, PlayerState::Online, false);
    // 50 is below the local player's stake of 100 and is raised to it; the 300 that follows is
    // above and stays. Without a local profile there would be no stake to compare with, so it is
    // set first.
    other->UpdateCoins(50);
    EXPECT_EQ(other->coins, 100);
    other->UpdateCoinsWithoutSave(300);
    EXPECT_EQ(other->coins, 300);
    EXPECT_TRUE(other->canPlayOnLine());
    // This check looks at the profile's own stake instead: 300 coins do not cover 400.
    other->prize = 400;
    EXPECT_FALSE(other->canPlayOnLine()) << "not enough for his own table";

    // An empty name is ignored, so the old one stays.
    other->UpdateName("");
    EXPECT_EQ(other->userName, "Other");
    auto picture = std::make_shared<Texture>(2, 2);
    other->SetImage(picture, nullptr);
    other->SetImage(nullptr, nullptr);
    EXPECT_EQ(other->image, picture) << "no new picture keeps the old";
}

TEST_F(DirectoryTest, ResetGivesTwoSeparateEmptyProfiles) {
    NetworkManager::ResetPlayers();
    ASSERT_TRUE(NetworkManager::mainPlayer && NetworkManager::opponentPlayer);
    // Were both the same object, a change to the local player would also change the opponent.
    EXPECT_NE(NetworkManager::mainPlayer, NetworkManager::opponentPlayer);
    for (auto& player : {NetworkManager::mainPlayer, NetworkManager::opponentPlayer}) {
        EXPECT_EQ(player->cue, -1);
        EXPECT_EQ(player->state, PlayerState::Offline);
        // Empty here, while a profile read from an empty text has the id "-1".
        EXPECT_EQ(player->id, "");
    }
}

TEST_F(DirectoryTest, MainPlayerIsBuiltFromTheLocalProfileAndKeepsTheStake) {
    // Identity and purse come from this local record. Of the profile already in the directory only
    // the stake of 2000 is carried over; its id and name are replaced.
    Player::PlayerData().playerServerId = "srv-me";
    Player::PlayerData().playerName = "Asha";
    Player::PlayerData().SetCurrentGold(5'000'000'000);
    NetworkManager::mainPlayer = Profile("old", "Old", 2000, PlayerState::Online, false);
    int told = 0;
    // Declared after the counter it writes to, so it is destroyed first.
    auto heard = NetworkManager::OnMainPlayerLoaded.Add([&told](const PlayerProfilePtr&) { ++told; });

    // A coroutine, so the new profile is read only after the engine has stepped. With no picture
    // given, the link is still stored.
    hub->StartRoutine(NetworkManager::SetMainPlayerImage(nullptr, "https://example.com/me.png", 3, true, false));
    Step(2);

    ASSERT_TRUE(NetworkManager::mainPlayer);
    const PlayerProfile& main = *NetworkManager::mainPlayer;
    EXPECT_EQ(main.id, "srv-me");
    EXPECT_EQ(main.userName, "Asha");
    EXPECT_TRUE(main.isMain);
    EXPECT_EQ(main.prize, 2000);
    // 5,000,000,000 is cut to the largest 32-bit value; a plain conversion would wrap to some
    // other number.
    EXPECT_EQ(main.coins, 2147483647) << "a purse past 32 bits shows as the most it can hold";
    EXPECT_EQ(main.theme, 3);
    EXPECT_TRUE(main.isPrivate);
    EXPECT_EQ(main.imageURL, "https://example.com/me.png");
    EXPECT_EQ(told, 1);
    // Down again once the profile is complete, so a later load is not taken for one still running.
    EXPECT_FALSE(NetworkManager::mainPlayerLoadedInProgress);
}

// Making a Room writes its number into the profiles it is given. They are shared, so the change is
// seen through a and b as well.
TEST(RoomRecord, TheFirstPlayerIsTheMainOneAndEveryoneKnowsTheRoom) {
    // With no players there is no first one, so the main player is null and has to be checked
    // before use.
    Room none(7, 1000, {});
    EXPECT_FALSE(none.mainPlayer);
    auto a = Profile("a", "A", 0, PlayerState::Online, false);
    auto b = Profile("b", "B", 0, PlayerState::Online, false);
    Room two(7, 1000, {a, b});
    EXPECT_EQ(two.mainPlayer, a);
    EXPECT_EQ(a->roomId, 7);
    EXPECT_EQ(b->roomId, 7);
}

TEST(ProductRecords, ATypeIsFoundByNameAndAnIconIsReplacedOnlyByAPicture) {
    using NetworkManagement::ProductType;
    // Three new records. The first keeps the type it was made with, which the lookup by "Product
    // type" relies on.
    std::vector<ProductType> types(3);
    types[1].type = "striker";
    types[2].type = "striker";
    types[2].maxCount = 9;
    // The result points into the vector, so it is valid only while the vector lives and does not
    // grow.
    EXPECT_EQ(ProductType::GetProductTypeByType("striker", types), &types[1]) << "the first of that type";
    EXPECT_EQ(ProductType::GetProductTypeByType("Product type", types), &types[0]) << "a new record's type";
    // An unknown type gives null, not a default record.
    EXPECT_EQ(ProductType::GetProductTypeByType("puck", types), nullptr);

    NetworkManagement::ProductProfile product;
    auto icon = std::make_shared<Texture>(1, 1);
    product.SetIcon(icon);
    // Setting no picture leaves the icon in place, the same rule profiles follow for their image.
    product.SetIcon(nullptr);
    EXPECT_EQ(product.icon, icon);
}

// The room service as the engine's own steps see it: in the lobby, and keeping what it is asked.
class LobbyRoom : public FakeRoom {
public:
    bool InLobby() const override { return true; }
    // Says yes and makes no room. Name and options are copied, so a test can look at them after
    // the engine's call has returned.
    bool CreateRoom(const std::string& name, const RoomOptions& options) override {
        created.push_back({name, options});
        return true;
    }
    // Nobody is ever joined; the request is only kept, and a second one replaces it.
    void JoinRandomRoom(const NetworkManagement::RoomProperties& expected, int maxPlayers) override {
        randomAsked = expected;
        randomMax = maxPlayers;
    }
    std::vector<std::pair<std::string, RoomOptions>> created;
    NetworkManagement::RoomProperties randomAsked;
    int randomMax = 0;
};

// Puts the recording lobby behind the engine's room steps, so a test sees the exact request each
// step makes. It inherits the clearing of the directory.
class EngineRoomsTest : public DirectoryTest {
protected:
    EngineRoomsTest() {
        // The lobby is a member, so it already exists when the constructor's body hands over its
        // address.
        NetworkManagement::RoomClient::Install(&lobby);
        lobby.ready = true;
    }
    // The cast is unchecked: it holds only while the directory's network really is a PunNetwork.
    // With another implementation installed, its use would be undefined.
    PunNetwork& Engine() { return static_cast<PunNetwork&>(NetworkManager::network()); }
    LobbyRoom lobby;
};

TEST_F(EngineRoomsTest, MakesAndLooksForRoomsOfOneTableForTwo) {
    // Needed before CreateRoom, since the room's name is made from this profile.
    NetworkManager::mainPlayer = Profile("srv-me", "Asha", 0, PlayerState::Online, false);
    Engine().CreateRoom(3, true, false);
    ASSERT_EQ(lobby.created.size(), 1u);
    // These names refer into the recorded list, so another CreateRoom could leave them dangling.
    auto& [name, options] = lobby.created[0];
    // The first 0 is the state Online. The level is 0 here because the profile came from a bare
    // info record, not from a text with its default of 1.
    EXPECT_EQ(name, "srv-me;;;Asha;0;0;0;0;0;0;False;False;") << "named by the local player's profile text";
    EXPECT_EQ(options.maxPlayers, 2);
    ASSERT_EQ(options.customRoomProperties.size(), 3u);
    // Properties are checked by place: theme first, tournament flag third. std::get throws if a
    // value has another type, so the types are checked along with the values.
    EXPECT_EQ(options.customRoomProperties[0].first, "ThemeType");
    EXPECT_EQ(std::get<int>(options.customRoomProperties[0].second), 3);
    EXPECT_EQ(std::get<bool>(options.customRoomProperties[2].second), true) << "isTournament";

    Engine().RandomMatchmakingWithFilters(1, 2000);
    // The stake of the search stays on the engine.
    EXPECT_EQ(Engine().curPrize, 2000);
    EXPECT_EQ(lobby.randomMax, 2);
    ASSERT_EQ(lobby.randomAsked.size(), 3u);
    EXPECT_EQ(std::get<int>(lobby.randomAsked[0].second), 1);
    EXPECT_EQ(std::get<bool>(lobby.randomAsked[1].second), false);
}

TEST_F(EngineRoomsTest, KeepsTheTransportForTheNextStartAndHasItsMessenger) {
    Engine().OnMultiplayerProtocolFetched({.android = 0x105, .iOS = 1});
    // 0x105 is 261, or 256 + 5, so 5 is kept. It comes from the android value, not from the iOS
    // one.
    EXPECT_EQ(engine.Prefs().GetInt(std::string(Constants::CARROM_MULTIPLAYER_PROTOCOL)), 5) << "the low byte";
    EXPECT_NE(Engine().GetObject().GetComponent<NetworkManagement::CarromNetworkMessenger>(), nullptr);
    std::vector<PlayerProfilePtr> listed{Profile("x", "X", 0, PlayerState::Online, false)};
    // Succeeds and empties the list it was given, so true does not mean that anybody was found.
    EXPECT_TRUE(Engine().LoadPlayers(listed));
    EXPECT_TRUE(listed.empty()) << "the room service lists nobody";
}

TEST_F(EngineRoomsTest, AnUnreachableDeviceIsALostConnection) {
    std::vector<NetworkState> told;
    // The list is captured by reference and declared first, so it outlives the subscription.
    auto heard = Engine().OnNetwork.Add([&told](NetworkState state) { told.push_back(state); });
    // A watcher with no device behind it sees no network.
    scene().CreateObject("Watcher").AddComponent<InternetReachability>();
    // The watcher is stepped once before the engine hears of the change.
    Step();
    Engine().OnInternetStateChange("Disconnected");
    ASSERT_FALSE(told.empty());
    // Only the last report counts, as other states may be told before it. The engine's own state
    // must agree with it.
    EXPECT_EQ(told.back(), NetworkState::LostConnection);
    EXPECT_EQ(Engine().State(), NetworkState::LostConnection);
}

} // namespace
} // namespace Vantoro::Testing
