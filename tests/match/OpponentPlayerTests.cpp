// The opponent's record and the player directory's opponent that follows it.

#include "engine/Texture.h"
#include "match/MatchFixture.h"
#include "match/OpponentPlayer.h"
#include "match/rooms/NetworkManager.h"

#include <limits>

namespace Vantoro::Testing {
namespace {

using NetworkManagement::NetworkManager;
using NetworkManagement::PlayerProfileDataInfo;
using NetworkManagement::PlayerState;

// Counts how often an opponent is announced and leaves the static records empty. They outlive the
// fixture, so an opponent or local profile left behind would reach the next test.
class OpponentTest : public MatchTest {
protected:
    OpponentTest() {
        // Gives the default picture an address of its own, so the checks can tell it from no
        // picture.
        screens->defaultProfilePic = std::make_shared<Texture>();
        set = OpponentPlayer::onOpponentPlayerSet.Add([this] { ++sets; });
    }
    ~OpponentTest() override {
        OpponentPlayer::ResetOpponent();
        NetworkManager::mainPlayer.reset();
    }

    // A full services record with a different value in nearly every field, so that two fields
    // copied the wrong way round show up. Both gold values are negative, to show which of them is
    // corrected on the way.
    static User Ravi() {
        User user;
        user._id = "srv-ravi";
        user.email = "ravi@example.com";
        user.userName = "ravi_k";
        user.name = "Ravi";
        user.googleId = "g-1";
        user.facebookId = "f-1";
        user.winStreak = 3;
        user.bestWinStreak = 7;
        user.experience = 1200;
        user.gamesPlayed = 40;
        user.gamesWon = 22;
        user.currentGold = -5;
        user.totalGold = -8;
        user.gameServerIp = "10.0.0.9";
        user.bet = 500;
        return user;
    }

    int sets = 0;
    // Declared after the counter, so it is destroyed before the number its handler writes to.
    Subscription set;
};

TEST_F(OpponentTest, AServicesRecordBecomesTheOpponentAndTheDirectorysOpponent) {
    PlayerProfileDataInfo main;
    main.prize = 1000;
    main.theme = 3;
    main.isPriavte = true;
    main.isTournament = true;
    // Has to be in place before the fetch: the directory's opponent copies prize, theme and the
    // kind of match from the local profile when it is made.
    NetworkManager::mainPlayer = std::make_shared<NetworkManagement::PlayerProfile>(main);

    OpponentPlayer::FetchOpponent(Ravi());

    const PlayerData& data = OpponentPlayer::OpponentPlayerData();
    EXPECT_EQ(data.playerServerId, "srv-ravi");
    EXPECT_EQ(data.email, "ravi@example.com");
    // The names cross over: userName becomes the unique id and name becomes the name shown.
    EXPECT_EQ(data.uniqueID, "ravi_k");
    EXPECT_EQ(data.playerName, "Ravi");
    EXPECT_EQ(data.google_idToken, "g-1");
    EXPECT_EQ(data.fb_userID, "f-1");
    EXPECT_EQ(data.winStreak, 3);
    EXPECT_EQ(data.bestWinStreak, 7);
    EXPECT_EQ(data.experience, 1200);
    EXPECT_EQ(data.gamesPlayed, 40);
    EXPECT_EQ(data.gamesWon, 22);
    EXPECT_EQ(data.CurrentGold(), 0) << "a negative purse is stored as none";
    EXPECT_EQ(data.totalGold, -8) << "the total is copied as it comes";
    EXPECT_EQ(data.gameServerIp, "10.0.0.9");
    EXPECT_EQ(data.bet, 500);
    EXPECT_EQ(data.playerTexture, screens->defaultProfilePic) << "no picture link: the default picture";
    EXPECT_FALSE(OpponentPlayer::isAI);
    // One fetch makes one announcement.
    EXPECT_EQ(sets, 1);

    ASSERT_TRUE(NetworkManager::opponentPlayer);
    const auto& profile = *NetworkManager::opponentPlayer;
    EXPECT_EQ(profile.id, "srv-ravi");
    EXPECT_FALSE(profile.isMain);
    EXPECT_FALSE(profile.isFriend);
    // The directory's userName holds the shown name, not the account's userName "ravi_k".
    EXPECT_EQ(profile.userName, "Ravi");
    EXPECT_EQ(profile.image, screens->defaultProfilePic);
    EXPECT_EQ(profile.state, PlayerState::Online);
    // Taken from the purse after its correction to 0, not from the -5 in the record.
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(profile.roomId, 0);
    EXPECT_EQ(profile.prize, 1000) << "the table and the kind of match are the local player's";
    EXPECT_EQ(profile.theme, 3);
    EXPECT_TRUE(profile.isPrivate);
    EXPECT_TRUE(profile.isTournament);

    // One call clears both sides: the directory's opponent is gone, and the player record stays
    // but is emptied, picture included.
    OpponentPlayer::ResetOpponent();
    EXPECT_FALSE(NetworkManager::opponentPlayer);
    EXPECT_TRUE(OpponentPlayer::OpponentPlayerData().playerServerId.empty());
    EXPECT_EQ(OpponentPlayer::OpponentPlayerData().playerTexture, nullptr);
}

// Seats the computer's account through SetOpponentAIData, which takes the picture ready-made. The
// same two records are filled as by a fetch, but the subscribers hear nothing.
TEST_F(OpponentTest, TheComputersAccountKeepsItsOwnPictureAndAHugePurseShowsAsTheMostTheDirectoryHolds) {
    User bot = Ravi();
    bot.imageUrl = "https://pictures.example.com/bot.png";
    // 2^40 is 1099511627776, far beyond the 2147483647 that the directory's 32-bit coins can hold.
    bot.currentGold = std::int64_t{1} << 40;
    auto picture = std::make_shared<Texture>();

    OpponentPlayer::SetOpponentAIData(bot, picture);

    EXPECT_TRUE(OpponentPlayer::isAI);
    // The picture handed in wins, although the record has a picture link too.
    EXPECT_EQ(OpponentPlayer::OpponentPlayerData().playerTexture, picture);
    EXPECT_EQ(sets, 0) << "only a fetched opponent is announced";
    ASSERT_TRUE(NetworkManager::opponentPlayer);
    EXPECT_EQ(NetworkManager::opponentPlayer->imageURL, bot.imageUrl);
    EXPECT_EQ(NetworkManager::opponentPlayer->image, picture);
    EXPECT_EQ(NetworkManager::opponentPlayer->coins, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(NetworkManager::opponentPlayer->prize, 0) << "no local profile in the directory: no table";
}

} // namespace
} // namespace Vantoro::Testing
