/*
 * Keeps the directory of players and the two profiles of a match, and creates the realtime engine
 * on first use. The player lists fill from the engine when they are asked for while empty, and are
 * split into friends and others by one load. Routines then fetch missing pictures and raise
 * events, with the searches working on the list the last friends-and-random load left behind. The
 * local player's profile is rebuilt whole at each change, keeping only the stake of the one
 * before. Profiles also travel as text, written and read here in one field order.
 */
#include "match/rooms/NetworkManager.h"

#include "core/DownloadManager.h"
#include "core/Player.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/rooms/PunNetwork.h"
#include "pool/DownloadHandler.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Vantoro::NetworkManagement {

namespace {

// Weak, so an engine destroyed with its object reads as null and network() builds a new one.
Weak<NetworkEngine> _network;

// Must equal the number of fields PlayerToString writes; the reader stops after this many.
constexpr int PROFILE_TEXT_FIELDS = 12;

bool SignedInWithFacebook() {
    return SignInManager::TempPlayer().signInType == SignIn::FACEBOOK;
}

// Accepts the whole text or nothing: "-1" passes, while "", "12a", " 5" and a number beyond 32
// bits fail.
bool ParseInt(const std::string& text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// Case is ignored because FlagText writes "True" and "False". The value is left untouched on
// failure.
bool ParseFlag(const std::string& text, bool& value) {
    std::string lower = ToLower(text);
    if (lower != "true" && lower != "false")
        return false;
    value = lower == "true";
    return true;
}

const char* FlagText(bool value) {
    return value ? "True" : "False";
}

// The directory's picture when a player's own link gives none: the screens' default picture.
std::shared_ptr<Texture> DefaultPicture() {
    auto* screens = Carrom::GameManager::Screens();
    return screens ? screens->defaultProfilePic : nullptr;
}

} // namespace

namespace {

// The local player's stake; none while the local player is unknown.
std::int32_t MainPrize() {
    return NetworkManager::mainPlayer ? NetworkManager::mainPlayer->prize : 0;
}

} // namespace

// The coins must cover both this player's stake and the local player's: 300 coins with a stake of
// 200 fail against a local stake of 500.
bool PlayerProfile::canPlayOnLine() const {
    return coins >= prize && coins >= MainPrize();
}

// The local stake is the floor: with a stake of 500, a value of 200 is stored as 500.
void PlayerProfile::UpdateCoins(std::int32_t value) {
    coins = std::max(value, MainPrize());
}

// A null argument leaves that part as it was, so a picture can be set without touching its link.
void PlayerProfile::SetImage(std::shared_ptr<Texture> picture, const std::string* imageUrl) {
    if (picture)
        image = std::move(picture);
    if (imageUrl)
        imageURL = *imageUrl;
}

NetworkEngine& NetworkManager::network() {
    if (auto* existing = _network.Get())
        return *existing;
    Object& object = Engine::Get().Scenes().Persistent().CreateObject("Network");
    NetworkEngine& created = object.AddComponent<PunNetwork>();
    // Recorded before Initialize, so a call to network() made during it finds this engine instead
    // of creating a second.
    _network = &created;
    created.Initialize();
    return created;
}

bool NetworkManager::isNetworkEngineNull() {
    return _network.Get() == nullptr;
}

void NetworkManager::Disable() {
    OnPlayersLoaded = {};
    OnRandomPlayerLoaded = {};
    OnFriendsAndRandomPlayersLoaded = {};
    OnMainPlayerLoaded = {};
    OnFriendLoaded = {};
    OnPlayerSet = {};
    // Asks the weak reference rather than network(), which would create an engine just to disable
    // it.
    if (auto* existing = _network.Get())
        existing->Disable();
}

// An empty list counts as not loaded, so a directory with nobody in it is asked again at each
// call.
const NetworkManager::Players& NetworkManager::players() {
    if (playerList.empty())
        LoadPlayers();
    return playerList;
}

// Without a Facebook sign-in the answer is one shared empty list, and no load is started.
const NetworkManager::Players& NetworkManager::friends() {
    if (!SignedInWithFacebook()) {
        static const Players none;
        return none;
    }
    if (friendList.empty())
        LoadPlayers();
    return friendList;
}

const NetworkManager::Players& NetworkManager::notFriends() {
    if (notFriendList.empty())
        LoadPlayers();
    return notFriendList;
}

void NetworkManager::LoadPlayers() {
    Players loaded;
    // When the engine gives no list the old one stays, and listeners are still told, with whatever
    // playerList holds.
    if (network().LoadPlayers(loaded))
        Load(loaded);
    OnPlayersLoaded.Raise(playerList);
}

// Rebuilds both partial lists from scratch, so they share their profiles with playerList. A friend
// seen without a Facebook sign-in lands in neither list but stays in playerList.
void NetworkManager::Load(const Players& loaded) {
    playerList = loaded;
    friendList.clear();
    notFriendList.clear();
    bool facebook = SignedInWithFacebook();
    for (const PlayerProfilePtr& player : playerList) {
        if (!player->isFriend)
            notFriendList.push_back(player);
        else if (facebook)
            friendList.push_back(player);
    }
}

void NetworkManager::UpdatePlayers() {
    // Cleared first, so when the engine gives no list the result is empty rather than stale.
    playerList.clear();
    LoadPlayers();
}

PlayerProfilePtr NetworkManager::FindPlayer(const std::string& playerId) {
    for (const PlayerProfilePtr& player : players())
        if (player->id == playerId)
            return player;
    return nullptr;
}

// An empty name and a zero prize each mean no limit. The name matches as a case-sensitive part, so
// "an" finds "Dan" but not "Anna". The prize is an upper bound: 500 admits stakes of 200 and 500,
// not 1000.
NetworkManager::Players NetworkManager::FindPlayers(const std::string& userName, std::int32_t prize, bool isOnline,
                                                    bool onlyFriends) {
    if (userName.empty() && prize == 0 && !isOnline && !onlyFriends)
        return detectedPlayers;
    Players found;
    for (const PlayerProfilePtr& player : detectedPlayers) {
        bool named = userName.empty() || player->userName.find(userName) != std::string::npos;
        bool affordable = prize == 0 || prize >= player->prize;
        bool online = !isOnline || player->state == PlayerState::Online;
        if (named && affordable && online && (!onlyFriends || player->isFriend))
            found.push_back(player);
    }
    return found;
}

// Here the prize must match exactly, unlike the search by name. Once online or friends is asked
// for, a prize of 0 admits only players whose stake is 0.
NetworkManager::Players NetworkManager::FindPlayers(std::int32_t prize, bool isOnline, bool onlyFriends,
                                                    bool isTounamentMatch, bool isPrivateMatch) {
    if (prize == 0 && !isOnline && !onlyFriends)
        return detectedPlayers;
    Players found;
    for (const PlayerProfilePtr& player : detectedPlayers) {
        bool sameRoom =
            player->prize == prize && player->isPrivate == isPrivateMatch && player->isTournament == isTounamentMatch;
        bool online = !isOnline || player->state == PlayerState::Online;
        if (sameRoom && online && (!onlyFriends || player->isFriend))
            found.push_back(player);
    }
    return found;
}

void NetworkManager::ResetPlayers() {
    // Builds a new profile at each call, so the two players never share one and holders of the old
    // profiles keep them unchanged.
    auto empty = [] {
        PlayerProfileDataInfo info;
        info.state = PlayerState::Offline;
        info.cue = -1;
        return std::make_shared<PlayerProfile>(info);
    };
    mainPlayer = empty();
    opponentPlayer = empty();
}

// The result goes through got, which must outlive the routine; callers keep it in their own frame
// while they await. It stays false when the player already has a picture or has no link.
Routine NetworkManager::FetchMissingPicture(PlayerProfilePtr player, bool* got) {
    *got = false;
    if (player->image || player->imageURL.empty())
        co_return;
    std::shared_ptr<Texture> picture;
    // The callback may capture the local by reference because this frame stays suspended until the
    // fetch has ended.
    co_await FetchProfilePic(player->imageURL,
                             [&picture](std::shared_ptr<Texture> fetched) { picture = std::move(fetched); });
    if (picture) {
        player->SetImage(std::move(picture), nullptr);
        *got = true;
    }
}

// Takes its source by value, since the directory lists may be rebuilt while a picture downloads.
// Each player is appended before his picture is fetched, so a failed download drops nobody. A zero
// or negative limit adds none.
Routine NetworkManager::AppendWithPictures(Players* list, Players from, int limit) {
    for (std::size_t i = 0; i < from.size() && static_cast<int>(i) < limit; ++i) {
        PlayerProfilePtr player = from[i];
        list->push_back(player);
        bool got = false;
        co_await FetchMissingPicture(player, &got);
        if (got)
            OnPlayerSet.Raise(player);
    }
}

Routine NetworkManager::LoadFriendsAndRandomPlayers(int maxCount) {
    Players list;
    co_await NextFrame();
    // A copy, so the count used for the remaining room below is that of the friends actually
    // appended.
    Players friendsNow = friends();
    co_await AppendWithPictures(&list, friendsNow, maxCount);
    co_await NextFrame();
    // With friends the list holds at most maxCount in all; without, every other player comes.
    int room = friendsNow.empty() ? std::numeric_limits<int>::max() : maxCount - static_cast<int>(friendsNow.size());
    // With maxCount 10 and 4 friends, room is 6. With 12 friends, 10 were already added and room
    // is -2, so nobody more comes.
    co_await AppendWithPictures(&list, notFriends(), room);
    // Replaced only when complete; until then searches see the previous list.
    detectedPlayers = std::move(list);
    OnFriendsAndRandomPlayersLoaded.Raise(playerList);
}

// An id that is not among the friends ends the routine without raising OnFriendLoaded.
Routine NetworkManager::LoadFriend(std::string id) {
    co_await NextFrame();
    PlayerProfilePtr found;
    for (const PlayerProfilePtr& player : friends())
        if (player->id == id) {
            found = player;
            break;
        }
    if (!found)
        co_return;
    bool got = false;
    co_await FetchMissingPicture(found, &got);
    if (got)
        OnPlayerSet.Raise(found);
    OnFriendLoaded.Raise(found);
}

// Candidates are online and have a stake the local player's coins can cover. With no candidate, or
// no local player, OnRandomPlayerLoaded is raised with null.
Routine NetworkManager::LoadRandomPlayer() {
    co_await NextFrame();
    opponentPlayer.reset();
    Players candidates;
    for (const PlayerProfilePtr& player : players())
        if (player->state == PlayerState::Online && mainPlayer && player->prize <= mainPlayer->coins)
            candidates.push_back(player);
    if (!candidates.empty()) {
        opponentPlayer = candidates[static_cast<std::size_t>(Chance().Range(0, static_cast<int>(candidates.size())))];
        if (!opponentPlayer->image && !opponentPlayer->imageURL.empty()) {
            bool got = false;
            co_await FetchMissingPicture(opponentPlayer, &got);
            // Told whether or not the picture came.
            OnPlayerSet.Raise(opponentPlayer);
        }
    }
    OnRandomPlayerLoaded.Raise(opponentPlayer);
}

// Makes a new profile from the saved player data instead of editing mainPlayer, so earlier holders
// keep the old one.
PlayerProfilePtr NetworkManager::BuildMainPlayer(std::shared_ptr<Texture> image, std::string imageURL,
                                                 std::string imageName, std::int32_t theme, bool isPrivate,
                                                 bool isTournament) {
    const Carrom::PlayerData& local = Carrom::Player::PlayerData();
    PlayerProfileDataInfo info;
    info.id = local.playerServerId;
    info.isMain = true;
    info.image = std::move(image);
    info.imageURL = std::move(imageURL);
    info.imageName = std::move(imageName);
    info.userName = local.playerName;
    info.state = PlayerState::Online;
    // Gold is clamped before narrowing: 3,000,000,000 becomes 2,147,483,647, and a negative amount
    // becomes 0.
    info.coins = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(local.CurrentGold(), 0, std::numeric_limits<std::int32_t>::max()));
    // The stake is not part of the saved data read here, so it is carried over from the profile
    // being replaced.
    info.prize = mainPlayer ? mainPlayer->prize : 0;
    info.theme = theme;
    info.isPriavte = isPrivate;
    info.isTournament = isTournament;
    return std::make_shared<PlayerProfile>(info);
}

Routine NetworkManager::LoadMainPlayer(std::shared_ptr<Texture> image) {
    // The flag lets one of the two loading routines run at a time; the others look again each
    // frame. It must be cleared at the end, or they would wait forever.
    while (mainPlayerLoadedInProgress)
        co_await NextFrame();
    mainPlayerLoadedInProgress = true;
    co_await NextFrame();
    std::string link = Carrom::Player::PlayerData().imageUrl;
    if (!link.empty()) {
        auto request = std::make_shared<DownloadManager::DownloadParameters>(link, "Main player",
                                                                             DownloadManager::DownloadType::Update);
        co_await DownloadManager::Download(request);
        // Without a downloaded texture, the picture passed in by the caller is kept.
        if (request->texture)
            image = request->texture;
    }
    Log::Info("<color=red>Load main player was called with image URL:</color> {0}", link);
    mainPlayer = BuildMainPlayer(std::move(image), link, "", 0, false, false);
    OnMainPlayerLoaded.Raise(mainPlayer);
    mainPlayerLoadedInProgress = false;
}

Routine NetworkManager::SetMainPlayerImage(std::shared_ptr<Texture> image, std::string imageUrl, std::int32_t theme,
                                           bool isPrivate, bool isTournament) {
    while (mainPlayerLoadedInProgress)
        co_await NextFrame();
    mainPlayerLoadedInProgress = true;
    Log::Info("<color=yellow>Setting up image URL for main player as : </color>{0}", imageUrl);
    // Named before the picture is moved into the profile, after which image would be null.
    std::string name = image ? "texture " + std::to_string(image->Id()) : std::string();
    mainPlayer =
        BuildMainPlayer(std::move(image), std::move(imageUrl), std::move(name), theme, isPrivate, isTournament);
    OnMainPlayerLoaded.Raise(mainPlayer);
    mainPlayerLoadedInProgress = false;
}

// Returns without waiting for the picture: with a link, listeners may hear of the profile before
// its image is there. Without a link, the default picture is set before they are told.
void NetworkManager::SetMainPlayerImage(const std::string& imageURL, std::int32_t theme) {
    PlayerProfilePtr built =
        BuildMainPlayer(nullptr, imageURL, Carrom::Player::PlayerData().imageString, theme, false, false);
    mainPlayer = built;
    if (imageURL.empty()) {
        built->image = DefaultPicture();
    } else if (auto* cache = Pool::DownloadHandler::Instance()) {
        auto request = std::make_shared<Pool::ImageData>();
        request->imageUrl = imageURL;
        request->uniqueName = imageURL;
        // Held weakly, so a pending download doesn't keep a replaced profile alive; a picture
        // arriving after it is gone is dropped.
        std::weak_ptr<PlayerProfile> profile = built;
        request->onGetImageCompletion = [profile](std::shared_ptr<Pool::Sprite> sprite) {
            if (auto target = profile.lock())
                target->image = sprite && sprite->texture ? sprite->texture : DefaultPicture();
        };
        cache->DownlaodImage(request);
    }
    Log::Info("<color=red>Setting up image URL for main player as : </color>{0}", built->imageURL);
    OnMainPlayerLoaded.Raise(mainPlayer);
}

// The callback runs once, before the routine ends, and gets null when the download reports an
// error.
Routine NetworkManager::FetchProfilePic(std::string url, std::function<void(std::shared_ptr<Texture>)> callback) {
    auto request =
        std::make_shared<DownloadManager::DownloadParameters>(url, "", DownloadManager::DownloadType::AlwaysDownload);
    co_await DownloadManager::Download(request);
    callback(request->error.empty() ? request->texture : nullptr);
}

// Every field is closed by a semicolon, the last included, because the reader takes a field only
// at its semicolon. A null player gives an empty text.
std::string NetworkManager::PlayerToString(const PlayerProfile* player) {
    if (!player)
        return {};
    std::string text;
    for (const std::string& field :
         {player->id, player->imageURL, player->imageName, player->userName,
          std::to_string(static_cast<std::int32_t>(player->state)), std::to_string(player->coins),
          std::to_string(player->prize), std::to_string(player->cue), std::to_string(player->levelXp),
          std::to_string(player->theme), std::string(FlagText(player->isPrivate)),
          std::string(FlagText(player->isTournament))}) {
        text += field;
        text += ';';
    }
    return text;
}

// Reads the text of PlayerToString back. Missing trailing fields keep the defaults set here, so an
// empty text gives an offline player with id "-1"; a malformed number or flag rejects the whole
// text. Friendship is not in the text and is asked of friendChecker, if there is one.
std::optional<PlayerProfile> NetworkManager::PlayerFromString(const std::string& playerData,
                                                              const ChackIsFriend& friendChecker) {
    PlayerProfileDataInfo info;
    info.id = "-1";
    info.state = PlayerState::Offline;
    info.levelxp = 1;
    std::int32_t state = static_cast<std::int32_t>(PlayerState::Offline);
    // The order must follow the text: fields 5 to 10 are numbers[0] to [5], and fields 11 and 12
    // are flags[0] and [1]. Field 8, for example, goes to numbers[3], the cue.
    std::int32_t* numbers[] = {&state, &info.coins, &info.prize, &info.cue, &info.levelxp, &info.theme};
    bool* flags[] = {&info.isPriavte, &info.isTournament};
    std::string field;
    int index = 0;
    for (char c : playerData) {
        if (c != ';') {
            field += c;
            continue;
        }
        ++index;
        if (index == 1) {
            info.id = field;
            info.isFriend = friendChecker && friendChecker(field);
        } else if (index == 2) {
            info.imageURL = field;
        } else if (index == 3) {
            info.imageName = field;
        } else if (index == 4) {
            info.userName = field;
        } else if (index <= 10) {
            if (!ParseInt(field, *numbers[index - 5]))
                return std::nullopt;
        } else if (index <= PROFILE_TEXT_FIELDS) {
            if (!ParseFlag(field, *flags[index - 11]))
                return std::nullopt;
        }
        field.clear();
        if (index == PROFILE_TEXT_FIELDS)
            break;
    }
    info.state = static_cast<PlayerState>(state);
    info.isMain = false;
    info.image = nullptr;
    return PlayerProfile(info);
}

std::string NetworkManager::absoluteURL() {
    DevicePort* device = Engine::Get().GetPorts().device;
    std::string url = device ? device->AbsoluteUrl() : std::string();
    // Searches from the start after each removal, since erasing can join a new match: "%2%200"
    // becomes "%20", then nothing.
    for (std::size_t at; (at = url.find("%20")) != std::string::npos;)
        url.erase(at, 3);
    std::erase(url, ' ');
    return url;
}

void NetworkManager::CallUpdatedCoins() {
    if (mainPlayer)
        OnCoinsUpdated.Raise(mainPlayer->coins);
}

} // namespace Vantoro::NetworkManagement
