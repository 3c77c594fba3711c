/*
 * Checks that the lobby fills the relay with the right names and records for each way of playing,
 * and that an avatar link is stored only after its picture has arrived. The fixture first writes
 * the preferences and sets up the shell and kit controller; Open then adds the relay and the
 * lobby, which read that state. Results are visible in the relay, the shell's mode flags, the kit
 * and the preferences.
 */
#include "engine/Codec.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "pool/DownloadHandler.h"
#include "pool/kit/MasterServerGUI.h"
#include "pool/kit/MenuController.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/GameRulesHandler.h"
#include "support/ScriptedHttpTest.h"

namespace Vantoro {
namespace {

using Cuewright::MasterServerGUI;
using Cuewright::MenuController;
using Cuewright::MenuControllerGenerator;
using Cuewright::ServerController;
using Testing::ScriptedHttp;

constexpr const char* AVATAR = "https://example.test/me.png";

// The kit's lobby on a relay's object, with the shell and a kit controller beside it, on a scripted network.
class Lobby : public Testing::ScriptedHttpTest {
protected:
    Lobby() {
        scene().CreateObject("Images").AddComponent<Pool::DownloadHandler>();
        Object& shellObject = scene().CreateObject("Shell");
        shell = &shellObject.AddComponent<Pool::GameManager>();
        shell->gameRulesHandler = &shellObject.AddComponent<Pool::GameRulesHandler>();
        Object& kitObject = scene().CreateObject("Controller");
        kit = &kitObject.AddComponent<MenuController>();
        kit->game = "Pool";
        // Set by hand, since no generator runs in this scene.
        MenuControllerGenerator::controller = kit;
        // Opening a level passes through the loader scene, so the name has to be known. It needs
        // no content, because the tests look only at the level asked for.
        engine.Scenes().Register({"Loader", "", nullptr});
        // Records are filed under the player's name: Minnie_Coins holds 640 for this name, and
        // Player AI has its own keys. They have to be written before Open, as the relay is
        // expected to hold them straight after it.
        engine.Prefs().SetString("PoolLobbyPlayerName", "Minnie");
        engine.Prefs().SetInt("Minnie_Coins", 640);
        engine.Prefs().SetInt("Player AI_Coins", 90);
        engine.Prefs().SetInt("Player AI_High_Score", 7);
        kit->avatarURL = AVATAR;
    }
    // These statics outlive the test. They are cleared here, before the base class goes, so the
    // next test does not meet pointers to destroyed objects.
    ~Lobby() override {
        MenuControllerGenerator::controller = nullptr;
        ServerController::serverController = nullptr;
        ServerController::logicAI = nullptr;
        Pool::GameManager::Instance = nullptr;
    }
    MasterServerGUI& Open() {
        Object& object = scene().CreateObject("Server");
        // The relay goes on first, so it is already there when the lobby is added to the same
        // object.
        relay = &object.AddComponent<ServerController>();
        lobby = &object.AddComponent<MasterServerGUI>();
        return *lobby;
    }

    Pool::GameManager* shell = nullptr;
    MenuController* kit = nullptr;
    ServerController* relay = nullptr;
    MasterServerGUI* lobby = nullptr;
};

TEST_F(Lobby, TheLobbyTakesItsStoredNameAndEachStartNamesBothSidesWithTheirOwnRecords) {
    Open();
    MasterServerGUI& lobby = *this->lobby;
    // The object was created as Server, so the lobby renames the object it sits on.
    EXPECT_EQ(lobby.GetObject().Name(), "MasterServerGUI");
    EXPECT_EQ(ServerController::serverController, relay);
    EXPECT_EQ(relay->myName, "Minnie");
    EXPECT_EQ(relay->coins, 640);

    lobby.PlayWithAI();
    EXPECT_TRUE(shell->PlayWithAI) << "the lobby's start sets the shell's mode";
    EXPECT_EQ(relay->otherName, "Player AI");
    EXPECT_EQ(relay->otherCoins, 90);
    EXPECT_EQ(relay->otherHighScore, 7);
    EXPECT_EQ(kit->levelName, "Pool") << "and opens the game scene";

    // Two people at one device play under fixed names, so the stored name Minnie gives way on the
    // relay.
    lobby.Hotseat();
    EXPECT_TRUE(shell->PlayHotseat);
    EXPECT_EQ(relay->myName, "Player 1");
    EXPECT_EQ(relay->otherName, "Player 2");

    // Training has no other side: the static relay pointer is cleared and the lobby's object is
    // switched off.
    lobby.Training();
    EXPECT_EQ(ServerController::serverController, nullptr);
    EXPECT_FALSE(lobby.GetObject().ActiveSelf());
}

TEST_F(Lobby, AFailedAvatarDownloadKeepsTheLinkAndAGoodOneIsStored) {
    Open();
    // Nothing has asked for the picture here; the lobby starts this download itself from the kit's
    // avatarURL.
    ASSERT_TRUE(StepUntil([&] { return !http.Open().empty(); }));
    http.Answer(AVATAR, ScriptedHttp::Status(404));
    Step(3);
    EXPECT_EQ(kit->avatarURL, AVATAR);
    EXPECT_EQ(kit->avatarTexture, nullptr);
    EXPECT_EQ(engine.Prefs().GetString("PoolGameAvatarURL", ""), "");

    Texture picture(4, 2);
    // Asks again with the same link, so the only difference from the first round is the reply.
    lobby->DownloadAvatar(AVATAR);
    ASSERT_TRUE(StepUntil([&] { return !http.Open().empty(); }));
    http.Answer(AVATAR, ScriptedHttp::Ok(Codec::AsText(picture.EncodeToPng())));
    // Waits for the texture and not for a number of frames; by then the link must be in the
    // preferences too.
    ASSERT_TRUE(StepUntil([&] { return kit->avatarTexture != nullptr; }));
    EXPECT_EQ(engine.Prefs().GetString("PoolGameAvatarURL", ""), AVATAR);
}

} // namespace
} // namespace Vantoro
