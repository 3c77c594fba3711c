#pragma once
// The one way to the realtime engine. The first use makes the "Network" object in the persistent scene, where it
// lives until the app ends, with the engine on it; the hub's waking is that first use.
//
// Beside it, the player directory: the local player's profile and the opponent's, the players the engine lists
// (with their friend and search filters), the routines that fill those profiles and fetch their pictures, and the
// profile text, one line that carries a profile inside a remote call or a room name. On the road of a match only
// the two profiles are read and written; the rest is here for the engine's player list, which the room service
// does not give, so it stays empty.

#include "engine/Event.h"
#include "engine/Routine.h"
#include "match/rooms/PlayerProfile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro::NetworkManagement {

class NetworkEngine;

// Whether a player id is a friend's.
using ChackIsFriend = std::function<bool(const std::string& id)>;

// What the namespace declares for sign-in and purchase listeners; nothing raises them.
enum class LoginedState { Successful = 0, Unsuccessful = 1 };
enum class PurchasedState { Successful = 0, Unsuccessful = 1 };

using UpdateCoinsHandler = std::function<void(std::int32_t coins)>;
using LoadPlayersHandler = std::function<void(const std::vector<PlayerProfilePtr>& players)>;
using LoadPlayerHandler = std::function<void(const PlayerProfilePtr& player)>;
using SetPlayerHandler = std::function<void(const PlayerProfilePtr& player)>;

class NetworkManager {
public:
    using Players = std::vector<PlayerProfilePtr>;

    static NetworkEngine& network();
    // No engine yet, or its object was destroyed.
    static bool isNetworkEngineNull();
    // Ends the directory's listeners (all but OnCoinsUpdated) and the engine's own.
    static void Disable();

    static inline PlayerProfilePtr mainPlayer;
    static inline PlayerProfilePtr opponentPlayer;
    // The last friends-and-players load.
    static inline Players detectedPlayers;
    // A routine build of mainPlayer is running; the other one waits for it.
    static inline bool mainPlayerLoadedInProgress = false;
    static inline bool initialized = false;

    static inline Event<std::int32_t> OnCoinsUpdated;
    static inline Event<const Players&> OnPlayersLoaded;
    static inline Event<const PlayerProfilePtr&> OnRandomPlayerLoaded;
    static inline Event<const Players&> OnFriendsAndRandomPlayersLoaded;
    static inline Event<const PlayerProfilePtr&> OnMainPlayerLoaded;
    static inline Event<const PlayerProfilePtr&> OnFriendLoaded;
    static inline Event<const PlayerProfilePtr&> OnPlayerSet;

    // Each loads the list first while it is empty. friends is empty unless the account signed in with Facebook.
    static const Players& players();
    static const Players& friends();
    static const Players& notFriends();
    static void LoadPlayers();
    static void UpdatePlayers();
    static PlayerProfilePtr FindPlayer(const std::string& playerId);
    // Players wanting at most this stake (0: any), by a part of the name; with no filter, detectedPlayers itself.
    static Players FindPlayers(const std::string& userName, std::int32_t prize, bool isOnline, bool onlyFriends);
    // Players wanting exactly this stake, in this kind of room.
    static Players FindPlayers(std::int32_t prize, bool isOnline, bool onlyFriends, bool isTounamentMatch,
                               bool isPrivateMatch);
    // Both profiles become new empty ones (two objects), with no design: cue -1.
    static void ResetPlayers();

    // Routines for a caller's component. Each picture comes over the network, and a failed one keeps the old.
    static Routine LoadFriendsAndRandomPlayers(int maxCount);
    static Routine LoadFriend(std::string id);
    static Routine LoadRandomPlayer();
    // mainPlayer from the local profile and its picture link (the given picture when the link gives none).
    static Routine LoadMainPlayer(std::shared_ptr<Texture> image);
    static Routine SetMainPlayerImage(std::shared_ptr<Texture> image, std::string imageUrl, std::int32_t theme,
                                      bool isPrivate, bool isTournament);
    // At once: mainPlayer with the link's picture to come (or the default picture without a link).
    static void SetMainPlayerImage(const std::string& imageURL, std::int32_t theme);
    static Routine FetchProfilePic(std::string url, std::function<void(std::shared_ptr<Texture>)> callback);

    // id;imageURL;imageName;userName;state;coins;prize;cue;levelXp;theme;isPrivate;isTournament; with no escaping.
    static std::string PlayerToString(const PlayerProfile* playerProfile);
    // Nothing when a number or a flag doesn't read; missing fields keep their defaults.
    static std::optional<PlayerProfile> PlayerFromString(const std::string& playerData,
                                                         const ChackIsFriend& friendChecker);

    // The app's own address as the device gives it, without spaces.
    static std::string absoluteURL();
    static void CallUpdatedCoins();

private:
    static void Load(const Players& loaded);
    static PlayerProfilePtr BuildMainPlayer(std::shared_ptr<Texture> image, std::string imageURL, std::string imageName,
                                            std::int32_t theme, bool isPrivate, bool isTournament);
    // Appends up to limit players of from to the list, fetching the pictures they lack.
    static Routine AppendWithPictures(Players* list, Players from, int limit);
    // Fetches a listed player's picture when he has none; true when one came.
    static Routine FetchMissingPicture(PlayerProfilePtr player, bool* got);

    static inline Players playerList;
    static inline Players friendList;
    static inline Players notFriendList;
};

} // namespace Vantoro::NetworkManagement
