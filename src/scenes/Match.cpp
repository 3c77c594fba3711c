#include "scenes/Match.h"

#include "carrom/AudioManager.h"
#include "engine/Config.h"
#include "engine/Files.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/PlayerCommands.h"
#include "match/ScreensMatchLink.h"
#include "match/rooms/PunNetwork.h"
#include "scenes/PlayerLink.h"

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// Seconds a player has for one turn: long enough to slide, aim and think, short enough that a match against
// someone who has walked away ends in minutes (four empty turns in a row).
constexpr int TURN_SECONDS = 20;

// Seconds the phone that is not the room's master waits, from the second ready call, for the master's start. The
// master sends it the moment it hears both ready calls, so a normal start arrives within a round trip and the
// master's one second of board start; past this, the master is taken to be one that never starts, and the player
// goes home with his stake.
constexpr Seconds START_CALL_WAIT = 8;

// The effects by SfxClips and the music by MusicClips. No effect of its own marks a foul; the cushion's knock does.
const std::vector<AudioClip> SFX_CLIPS = {
    {"sounds/coin_hit.wav"}, {"sounds/pocket.wav"},   {"sounds/coin_wall.wav"},      {"sounds/win.wav"},
    {"sounds/lose.wav"},     {"sounds/chat_pop.wav"}, {"sounds/searching_loop.wav"}, {"sounds/opponent_found.wav"},
};
const std::vector<AudioClip> MUSIC_CLIPS = {
    {"sounds/music_loop.wav"}, {"sounds/music_loop.wav"}, {"sounds/music_loop.wav"}};

AudioManager& AddSounds(Object& match) {
    auto& sounds = match.AddComponent<AudioManager>();
    auto& effects = match.AddChild("SfxSource").AddComponent<AudioSource>();
    effects.group = AudioManager::SFX_GROUP;
    auto& music = match.AddChild("MusicSource").AddComponent<AudioSource>();
    music.group = AudioManager::MUSIC_GROUP;
    music.loop = true;
    sounds.sfxAudioSource = effects;
    sounds.musicAudioSource = music;
    sounds.sfxClips = SFX_CLIPS;
    sounds.musicClips = MUSIC_CLIPS;
    return sounds;
}

} // namespace

// The rooms live beside the services' other endpoints, on a WebSocket of the same host and port.
static std::string RoomsAddress(std::string services) {
    while (!services.empty() && services.back() == '/')
        services.pop_back();
    if (services.rfind("https://", 0) == 0)
        return "wss://" + services.substr(8) + "/rooms";
    if (services.rfind("http://", 0) == 0)
        return "ws://" + services.substr(7) + "/rooms";
    return {};
}

MatchObjects AddMatch(Scene& scene) {
    NetworkManagement::PunNetwork::roomsUrl = RoomsAddress(Deployment().Text("services"));
    Object& match = scene.CreateObject("GameManager");
    auto& hub = match.AddComponent<GameManager>();
    hub.MATCH_SERVER_URL = Deployment().Text("services");
    while (!hub.MATCH_SERVER_URL.empty() && hub.MATCH_SERVER_URL.back() == '/')
        hub.MATCH_SERVER_URL.pop_back();
    hub.startCallWaitTime = START_CALL_WAIT;
    hub.multiplayerManager = &match.AddComponent<MultiplayerManager>();
    hub.audioManager = &AddSounds(match);

    auto& controller = match.AddComponent<GamePlayHandler>();
    controller.playerTimer = TURN_SECONDS;
    controller.botInfoTextAsset = Files::ReadAsset("carrom/bots.json").value_or("");
    controller.keepLogDuringMatch = Deployment().Flag("log.duringMatch");
    hub.gamePlayHandler = &controller;

    hub.localPlayer = &match.AddComponent<PlayerCommands>();
    match.AddComponent<GamePlayerLink>().hub = &hub;
    auto& link = match.AddComponent<ScreensMatchLink>();
    link.hub = &hub;
    return {hub, link};
}

} // namespace Vantoro::Scenes
