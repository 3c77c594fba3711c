#pragma once
// The table master: it builds the rack, aims the cue (pointer, or the computer through the same operations),
// foretells the shot with a ghost ball and three lines, turns the pull-back into power, strokes the cue ball in the
// physics steps, and ends every shot with the eight-ball verdict. Its operations are spread over CueAim.cpp
// (aiming and prediction), CueShot.cpp (release, stroke, rest), BallInHand.cpp (placing the cue ball) and
// CueRules.cpp (the end of a shot).
//
// Table units: the cloth is the plane y = 0, the long axis is x. cuePivot sits on the cue ball and its forward axis
// is the aim; cueRotation, its child, is the stick, whose local position is the tip; verticalControl tilts it.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Render3D.h"
#include "pool/kit/Menu.h"
#include "pool/table/AnimationCurve.h"
#include "pool/table/BallController.h"
#include "pool/table/ShotRules.h"
#include "pool/table/VectorOperator.h"

#include <array>
#include <optional>
#include <vector>

namespace Vantoro::Pool {
class GameManager;
class GameRulesHandler;
} // namespace Vantoro::Pool

namespace Cuewright {

class CueController;
class CueForce;
class BallPivotController;
class GameManager;
class TablePhysics;

class CueFSMController : public Vantoro::Component {
public:
    CueController* cueController = nullptr;
    bool moveInTable = false;
    bool moveBall = false;
    bool inMove = false;

    void setMoveInTable() { Set(true, false, false); }
    void setMoveBall() { Set(false, true, false); }
    void setInMove() { Set(false, false, true); }
    void Update() override;

private:
    void Set(bool table, bool ball, bool move) {
        moveInTable = table;
        moveBall = ball;
        inMove = move;
    }
};

class CueController : public Vantoro::Component, public MessageTarget {
public:
    // The world-space controls: a press that began on one of them is not the cue's.
    Menu* menu = nullptr;
    // "SetCamera" from the camera toggle: its state is the 3D view.
    bool ReceiveMessage(const std::string& message, Button& sender) override;
    float ballsDistance = 0.005f;
    float cueMaxDisplacement = 9;
    float ballMaxVelocity = 85;
    float ballLineLength = 7;
    AnimationCurve ballAngularVelocityCurve = AnimationCurve::Linear(0, 0.2f, 1, 1);
    AnimationCurve ballVelocityCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float touchSensitivity = 0.075f;
    Vantoro::Camera3D* camera2D = nullptr;
    Vantoro::Camera3D* camera3D = nullptr;
    Vantoro::Camera3D* currentCamera = nullptr;
    bool checkMyBall = true, oldCheckMyBall = true;
    CueFSMController* cueFSMController = nullptr;
    Vantoro::Pool::GameManager* myGameManager = nullptr;
    Vantoro::Pool::GameRulesHandler* gameRulesHandler = nullptr;
    Vec3 mainBallPoint{-7, 0.35f, 0}, firstBallPoint{7, 0.35f, 0};
    Vantoro::Object* centerPoint = nullptr;
    std::vector<BallController*> ballControllers;
    std::array<BallController*, 16> startBallControllers{};
    // Where each ball of the rack stands: x in rows, z in ball widths from the middle line.
    std::array<glm::vec2, 16> deltaPositions{};
    int ballsCount = 16;
    BallController* ballController = nullptr;
    Vantoro::Object* cuePivot = nullptr;
    Vantoro::Object* cueRotation = nullptr;
    Vantoro::Object* verticalControl = nullptr;
    Vec3 checkCuePosition{0};
    BallPivotController* cueBallPivot = nullptr;
    float ballRadius = 0.35f;
    float cueDisplacement = 0;
    bool shotingInProgress = false;
    bool thenInshoting = true;
    bool allIsSleeping = true, othersSleeping = true;
    bool checkAllIsSleeping = true, checkOthersIsSleeping = true, checkInProgress = false;
    bool isFirsTime = true;
    bool ballIsOut = false;
    bool oldAllIsSleeping = true;
    Vantoro::Object* cameraCircularSlider = nullptr;
    Frame StartCube, MoveCube;
    Vantoro::Object* collisionSphere = nullptr;
    Vantoro::LineRenderer3D* firstCollisionLine = nullptr;
    Vantoro::LineRenderer3D* secondCollisionLine = nullptr;
    Vantoro::LineRenderer3D* ballCollisionLine = nullptr;
    Vec3 ballSelectPosition{0}, ballCurrentPosition{0};
    Vec3 ballShotVelocity{0}, ballShotAngularVelocity{0};
    Vec3 ballVelocityOrient{0, 0, 1};
    Vec3 secondVelocity{0};
    glm::vec2 rotationDisplacement{0};
    Vec3 hitBallVelocity{0};
    BallController* currentHitBallController = nullptr;
    std::optional<Vantoro::CastHit> hitCollider;
    std::uint32_t mainBallMask = 0, ballMask = 0, canvasMask = 0, clothMask = 0, wallMask = 0, wallAndBallMask = 0,
                  canvasAndBallMask = 0;
    bool hitCanvas = false;
    bool is3D = true;
    bool canDrawLinesAndSphere = false;
    int ballsAudioPlayingCount = 0;
    Vec3 cueRotationStrLocalPosition{0};
    Vec3 cue2DStartPosition{0};
    float cueForceValue = 1;
    bool inTouchForceSlider = false, cueForceisActive = false;
    bool powerBarReleased = false;
    bool networkAllIsSleeping = true;
    GameManager* gameManager = nullptr;
    Vec3 cueRotationLocalPosition{0};
    Quat cuePivotLocalRotation{1, 0, 0, 0}, cuePivotVerticalRotation{1, 0, 0, 0};
    Vec3 cueBallPivotLocalPosition{0};
    Vec3 ballMovePosition{0};
    float sendTime = 0;
    bool ballsIsCreated = false;
    bool otherWantToPlayAgain = false;
    float touchRotateAngle = 0;
    CueForce* cueVerticalControll = nullptr;
    Vantoro::Event<> onShootCue;
    float ballYPos = 0;
    TablePhysics* physics = nullptr;
    // Shots played in this rack, for the soak and the driver.
    int shots = 0;
    int cueSounds = 0;
    // From the stroke until the shot has been judged.
    bool shotInPlay = false;

    // Aiming and prediction.
    void DrawLinesAndSphere();
    void OnDrawLinesAndSphere();
    void OnControlCue();
    void OnShowLineAndSphereFirstTime();
    void OnShowLineAndSphere();
    void OnHideLineAndSphere();
    void SetCamera(bool state);
    // The cue's pose online: sent by the shooter at most every 0.1 s while it changes, eased to by the watcher.
    void SendCueControlToNetwork();
    void SetCueControlFromNetwork(Quat localRotation, Vec3 localPosition, glm::vec2 displacement,
                                  float verticalRotation);
    void SendCueControl();
    // The cue is raised enough that the first ball contact is left to the physics, not scripted.
    bool CueRaised() const;
    // Release and stroke.
    void CheckShotCue();
    // Whether a press on the power bar is this side's to take: the balls rest, the cue ball is not in the hand,
    // and the turn is a player's at this device (not the computer's, not an online opponent's).
    bool PowerBarMayShoot() const;
    // The power bar let go: the next aiming frame takes the pull as the shot's power before it works out the
    // shot, so the stroke delivers the speed pulled and follows the lines drawn just before.
    void ReleasePowerBar();
    void ShotCue();
    void OnShotCue();
    void RessetShotOptions();
    // The most follow or draw a cue gives: the spin about a level axis, times the radius, as a share of the
    // speed struck (a scene value; 0 leaves it free).
    float followAndDrawLimit = 0;
    // The spin the cue ball keeps from the strike, w, struck to velocity v: its follow or draw within the limit.
    Vec3 StruckSpin(Vec3 w, Vec3 v) const;
    // Turns the cue towards the ball nearest the cue ball.
    void AimAtNearestBall();
    void OnPlayCueSound(float volume);
    std::string GetAllBallsPositions() const;
    // Ball in hand.
    void MoveInTable();
    void MoveBall();
    void InMove();
    void OnSelectBall(Vec3 position);
    void OnUnselectBall();
    void OnMoveBall();
    void OnBallIsOut(bool isOut);
    void SetOnChengSleeping() { oldAllIsSleeping = allIsSleeping; }
    // Rest.
    void CheckAllIsSleeping();
    // The rack.
    void CreateAndSortBalls();
    void SortBalls();

    Vantoro::Routine WaitWhenAllIsSleeping();
    Vantoro::Routine WaitAndSendOnClientStartPlay(bool myTurn);
    Vantoro::RoutineHandle waitAndSendHandle;

    bool canRotateCue() const;
    void SetCanControlCue(bool value);

    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ControleCueThenDraw();
    void ApplyTint(bool legal);
    bool Relay() const;
    bool LocalMode() const;
    bool Networked() const;
    bool MyCue() const;
    bool Hotseat() const;
    bool AI() const;
    MatchMode Mode() const;
    void ResetCueAtRest();
    void RestCue();
    void StrokeStep(float dt);
    // The cue ball's path from the first contact at ghost, as the stroke, the cloth and the scripted contact will
    // make it: bent by the roll it has gathered on the way. Empty when it would stop short of the contact.
    std::vector<Vec3> CueBallPathAfterContact(Vec3 ghost, bool ballMet, float length) const;

    bool ComputeRest(bool& others) const;
    Vantoro::Routine FirstFrame();
    Vantoro::Routine ShowAfterRest(bool firstShow);
    Vantoro::Routine ConfirmRest();
    Vantoro::Routine ThenInShoting();
    Vantoro::Routine TouchForceWindow();

    Vantoro::RoutineHandle endOfShot;
    Vantoro::RoutineHandle showRoutine;
    Vantoro::RoutineHandle thenInShotingRoutine;
    bool ghostVisible = true;
    glm::vec2 lastPointer{0};
    bool ghostLegalTexture = true;

public:
    bool GhostVisible() const { return ghostVisible; }
    bool GhostLegal() const { return ghostLegalTexture; }
};

} // namespace Cuewright
