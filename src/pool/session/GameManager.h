#pragma once
// The referee of a pool match against the computer, with two players on one device, or online: the shot clock,
// the rule flags that contacts and pockets write during a shot, the information and foul toasts, the panels'
// names, coins and high scores, the groups, and the settlement when the match ends. In training there is none.

#include "engine/Object.h"
#include "pool/kit/Menu.h"
#include "pool/session/Profile.h"
#include "pool/session/Settlement.h"

#include <vector>

namespace Vantoro::Pool {
class GameManager;
class GameRulesHandler;
} // namespace Vantoro::Pool

namespace Cuewright {

class BallController;
class CueController;

class GameManager : public Vantoro::Component, public MessageTarget {
public:
    static GameManager* _Inst;
    CueController* cueController = nullptr;
    std::string gameInfoErrorText;
    bool isFirstShot = true;
    int firstShotHitCount = 0;
    Profile* profileLeft = nullptr;
    Profile* profileRight = nullptr;
    Profile* myProfile = nullptr;
    Profile* otherProfile = nullptr;
    Profile* myProfile_UI = nullptr;
    Profile* otherProfile_UI = nullptr;
    bool needToForceChangeQueue = false;
    bool setMoveInTable = true;
    bool tableIsOpened = true;
    int ballType = 0;
    std::vector<BallController*> firsBalls;
    bool remainedBlackBall = false, otherRemainedBlackBall = false;
    bool afterRemainedBlackBall = false, afterOtherRemainedBlackBall = false;
    bool mainBallIsOut = false, otherMainBallIsOut = false;
    bool blackBallInHolle = false, otherBlackBallInHolle = false;
    BallController* firstHitBall = nullptr;
    bool isWinner = false;
    std::string prize;
    float shotTime = 30;
    float shotCurrentTime = 0;
    float otherShotCurrentTime = 0;
    bool calculateShotTime = false;
    bool ballsInMove = false;
    int maxHighScore = 10;
    AnimationCurve highScoreCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool menuButtonsIsActive = false;
    // The end-of-match menu is up (Play again, Menu) and the settlement has run.
    bool settled = false;
    // Both sides can stake another match: the end menu offers Play again.
    bool playAgainOffered = true;
    // The coins that changed hands at the settlement.
    int stakeMoved = 0;
    Vantoro::Pool::GameManager* myGameManager = nullptr;
    Vantoro::Pool::GameRulesHandler* gameRulesHandler = nullptr;

    void StartCalculateShotTime();
    void StopCalculateShotTime();
    void ShowGameInfo(const std::string& info, float visibleTime);
    void HideGameInfo();
    void ShowGameInfoError(const std::string& info, float visibleTime);
    void HideGameInfoError();
    void SetCoinsToOther(int otherCoins);
    void SetPrizeToOther(int otherPrize);
    void SetHighScoreToOther(int otherHighScore);
    void SetBallType(int type);
    void ActivateMenuButtons(bool value);
    void PlayAgain();
    // "PlayAgain" and "GetMenu" from the end-of-match buttons.
    bool ReceiveMessage(const std::string& message, Button& sender) override;
    void GetMenu();

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void WriteBars(float share);
    void TimeUp();
    Vantoro::Routine WaitForPlayAgain();
    Vantoro::Subscription queueChanges;
    Vantoro::Subscription finished;
};

} // namespace Cuewright
