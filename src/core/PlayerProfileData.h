#pragma once
// The account profile shared by sign-in and both games' player records. Coins are 64-bit and never negative:
// CurrentGold and TotalGold store a negative amount as 0.

#include "core/SignIn.h"
#include "engine/Record.h"

#include <cstdint>
#include <string>

namespace Vantoro {

class PlayerProfileData {
public:
    std::string playerServerId;
    std::string playerName;
    std::string uniqueID;
    std::string email;
    int loginType = 0;
    int experience = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    int bestWinStreak = 0;

private:
    std::int64_t currentGold = 0;

public:
    std::int64_t totalGold = 0;
    // The avatar as Base64 text of a PNG or JPEG, or "local" while the default picture stands in.
    std::string imageString;
    bool isLoggedIn = false;
    std::string language;
    std::string imageUrl;
    std::string google_idToken;
    std::string google_authCode;
    std::string fb_userID;
    std::string socialID;
    std::string country;
    SignIn signInType{};
    std::string gameServerIp;
    // 0: no match to return to.
    std::uint16_t port = 0;
    int bet = 0;

    // What a game's record takes from the account a sign-in produced, each game adding its own fields: the
    // account's ids, name, counters, balance (a negative one as 0), picture, language and match to return to, and
    // isLoggedIn set. The sign-in's own code (google_authCode) and the linking id (socialID) stay behind.
    void TakeSignedInProfile(const PlayerProfileData& profile);

    std::int64_t CurrentGold() const { return currentGold; }
    void SetCurrentGold(std::int64_t value) { currentGold = value < 0 ? 0 : value; }
    std::int64_t TotalGold() const { return totalGold; }
    void SetTotalGold(std::int64_t value) { totalGold = value < 0 ? 0 : value; }

    VANTORO_RECORD(PlayerProfileData, playerServerId, playerName, uniqueID, email, loginType, experience, gamesPlayed,
                   gamesWon, winStreak, bestWinStreak, currentGold, totalGold, imageString, isLoggedIn, language,
                   imageUrl, google_idToken, google_authCode, fb_userID, socialID, country, signInType, gameServerIp,
                   port, bet)
};

} // namespace Vantoro
