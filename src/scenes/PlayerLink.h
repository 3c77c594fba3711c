#pragma once
// The game scene's answer to what the local player's record needs (PlayerGame): the hub's copy of the services'
// user record, and the screens' pictures and picture download. The match's builder adds it beside the hub and
// installs it in Player::game for as long as it lives.

#include "core/Player.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class GameManager;

class GamePlayerLink : public Component, public PlayerGame {
public:
    GameManager* hub = nullptr;

    ~GamePlayerLink() override;
    void Wake() override;

    void CompleteSignedIn(Carrom::PlayerData& record) override;
    void SignedIn() override;
    std::shared_ptr<Texture> DefaultPicture() const override;
    std::shared_ptr<Texture>* OpponentPicture() override;
    void FetchPicture(std::string url, std::function<void(bool, std::string)> done) override;
};

} // namespace Vantoro::Carrom
