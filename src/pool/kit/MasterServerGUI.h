#pragma once
// The kit's lobby, on the relay's scene object: the player's name in the lobby, the send rate of the ball stream,
// the own avatar, and the three mode starts, each of which names the two sides, loads their stored coins and
// opens the game scene through the kit controller.

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <string>

namespace Cuewright {

class MasterServerGUI : public Vantoro::Component {
public:
    std::string gameName = "Player Name";
    // Samples a second of the ball stream.
    static constexpr int sendRate = 30;

    // A picture by link: on success it becomes the kit controller's avatar and its link is stored; a failure keeps
    // the link there was and only logs.
    void DownloadAvatar(const std::string& avatarURL);
    // Hooks of the relay that have nothing to do on a table without a network.
    void Disconnect() {}
    void SetCoinsToPlayer(int, int) {}

    void PlayWithAI();
    void Hotseat();
    void Training();

    void Wake() override;
    void OnEnable() override;

private:
    // The names of a local start, with each name's stored coins and high score.
    void NameSides(const std::string& mine, const std::string& other);
};

} // namespace Cuewright
