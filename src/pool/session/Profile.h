#pragma once
// A player's panel: name, coins, high score, the shot-clock bar, a background lit on the player's turn, the
// winner and play-again marks, and the icons of the balls the player still has to pot. The world panel and the
// screen panel are the same record; the screen draws one through the view's labels and images.

#include "engine/Object.h"
#include "engine/Render3D.h"
#include "engine/Widgets.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantoro {
class Texture;
}

namespace Cuewright {

class GameManager;

class Profile : public Vantoro::Component {
public:
    bool isMain = false;
    std::string playerName, coins, highScore;
    bool active = false, winner = false, wantToPlayAgain = false;
    float timeSlider = 0;
    // The icons in slot order: ball numbers (8 for the black).
    std::vector<int> guiBalls;
    // The player's picture, cut round, once it has downloaded; none shows the panel's own.
    std::shared_ptr<Vantoro::Texture> avatar;

    void OnAwakeGameManager();
    void SetAvatar(const std::shared_ptr<Vantoro::Texture>& texture);
    void SetActive(bool value);
    void AddGuiBall(int id);
    void RemoveGuiBall(int id);
    int FaindGuiBallById(int id) const;

    // The stored integer under key (0 when absent).
    static void SetUserDate(const std::string& key, int value);
    static int GetUserDate(const std::string& key);

    GameManager* gameManager() const;

    void OnDestroy() override;

private:
    Vantoro::Subscription turns;
};

// The chat bubbles over the two panels: the local player's phrase is shown and sent to the opponent, whose phrase
// arrives as "ShowOtherMessage". A bubble hides visibleTime after its phrase; a newer phrase keeps it up.
class ProfileMessenger : public Vantoro::Component {
public:
    Vantoro::TextMesh3D *myMessage = nullptr, *otherMessage = nullptr;
    float visibleTime = 1.5f;
    // Raised for every phrase shown (true over the local panel), so the screens can draw it too.
    Vantoro::Event<bool, std::string> shown;

    void ShowAndSendMessage(const std::string& message);
    void ShowOtherMessage(const std::string& message);

    void Wake() override;

private:
    Vantoro::Routine StartShowMessage(Vantoro::TextMesh3D* text, std::string message);
};

} // namespace Cuewright
