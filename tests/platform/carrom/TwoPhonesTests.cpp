#include "TwoPhones.h"
#include "carrom/StrikerHandler.h"
#include "core/Constants.h"
#include "engine/Random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

constexpr float PIXELS_PER_UNIT = 50;
constexpr float BASELINE = 3.102f;
constexpr float AGREE = 0.01f;

// The board point in the window of both phones (neither turns its camera here).
Vec2 OnScreen(Vec3 world) {
    return {270 + PIXELS_PER_UNIT * world.x, 480 - PIXELS_PER_UNIT * world.y};
}

struct OnlineMatch {
    explicit OnlineMatch(Seconds delay) {
        a.room.other = &b.room;
        b.room.other = &a.room;
        a.room.delay = b.room.delay = delay;
        MultiplayerManager::isOffline = false;
        int seat = 0;
        for (Phone* phone : {&a, &b}) {
            phone->Do([this, phone, seat] {
                GamePlayHandler& match = *phone->controller;
                match.connectedPlayers = {{0, a.id, a.Info()}, {0, b.id, b.Info()}};
                match.playerInfo = {PlayerInfo(a.Info(), 0, PlayerInfo::ColorType::BLACK, a.id, {}, false),
                                    PlayerInfo(b.Info(), 1, PlayerInfo::ColorType::WHITE, b.id, {}, false)};
                match.SetMyIndex(seat);
                // Both lay the same start pattern.
                Chance().Seed(7);
                match.StartGame(0);
            });
            ++seat;
        }
        Run(2.5);
    }
    ~OnlineMatch() {
        NetworkManagement::RoomClient::Install(nullptr);
        Carrom::GameManager::Instance = nullptr;
        Carrom::Player::ResetPlayer();
    }

    void Frame() {
        a.Frame();
        b.Frame();
        Watch();
    }
    void Run(Seconds seconds) {
        for (Seconds t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
    Phone& Seat(int seat) { return seat == 0 ? a : b; }
    int Turn() const { return a.controller->currentTurnIndex; }

    // What the watching phone shows: how far its striker moves in a frame while it replays, and whether the arrow
    // of the other's aim came up.
    void Watch() {
        for (Phone* phone : {&a, &b}) {
            GamePlayHandler& match = *phone->controller;
            if (!match.hasGameStarted || match.currentTurnIndex == match.MyIndex())
                continue;
            StrikerControls& controls = *phone->parts.striker;
            Object* striker = controls.striker.Get();
            if (!striker)
                continue;
            Vec3 at = striker->Position();
            if (controls.movingSlider && hadLast)
                largestReplayStep = std::max(largestReplayStep, glm::distance(at, last));
            last = at;
            hadLast = controls.movingSlider;
            if (Object* arrow = controls.directionArrow.Get(); arrow && arrow->ActiveSelf())
                arrowShown = true;
        }
    }

    // A slide along the baseline, an aim and a shot by the finger, on the phone whose turn it is.
    void Shoot(Generator& chance) {
        int seat = Turn();
        Phone& shooter = Seat(seat);
        StrikerControls& controls = *shooter.parts.striker;
        float side = seat == 0 ? -1.0f : 1.0f;
        float x = chance.Range(-2.0f, 2.0f);
        shooter.Do([&controls] { controls.OnSliderMouseDown(controls.strikerSliders[0]); });
        Frame();
        for (int step = 1; step <= 12; ++step) {
            float at = x * static_cast<float>(step) / 12;
            shooter.Do([&controls, at, &shooter] {
                controls.MoveStriker(at / Constants::STRIKER_X_EXTENT, shooter.controller->MyIndex(), false, 0.15f);
            });
            Run(0.05);
        }
        Run(0.3);
        shooter.Do([&controls] { controls.OnSliderMouseUp(); });
        Run(0.6);

        float angle = chance.Range(-0.6f, 0.6f);
        Vec2 away{std::sin(angle), -side * std::cos(angle)};
        float pull = chance.Range(1.5f, 4.8f);
        Vec3 strikerAt = shooter.Striker()->Position();
        Vec2 from = OnScreen(strikerAt);
        Vec2 to = OnScreen(strikerAt - Vec3(away.x, away.y, 0) * pull);
        Input& input = shooter.engine.GetInput();
        input.PushPointer(true, from);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            input.PushPointerMove(from + (to - from) * (static_cast<float>(step) / 10));
            Frame();
        }
        Run(0.4);
        input.PushPointer(false, to);
        Frame();
    }

    // Until both phones have ended the turn (or the match), or the time is up.
    bool UntilTurnEnds(int endsBefore, Seconds limit) {
        for (Seconds t = 0; t < limit; t += 1.0 / 60) {
            Frame();
            bool over = a.controller->resultDisplayed && b.controller->resultDisplayed;
            if (over || (turnEnds[0] > endsBefore && turnEnds[1] > endsBefore))
                return true;
        }
        return false;
    }

    // Until the phone whose turn it is may aim.
    bool UntilReady(Seconds limit) {
        for (Seconds t = 0; t < limit; t += 1.0 / 60) {
            Frame();
            Phone& shooter = Seat(Turn());
            if (shooter.controller->CanAim() && shooter.parts.striker->StrikerReady())
                return true;
        }
        return false;
    }

    Phone a{"Asha", "asha-id"};
    Phone b{"Ravi", "ravi-id"};
    int turnEnds[2] = {0, 0};
    Subscription countA = a.controller->EventTurnEnd.Add([this](int) { ++turnEnds[0]; });
    Subscription countB = b.controller->EventTurnEnd.Add([this](int) { ++turnEnds[1]; });
    float largestReplayStep = 0;
    Vec3 last{0};
    bool hadLast = false;
    bool arrowShown = false;
};

void ExpectBoardsAgree(OnlineMatch& match, int turn) {
    SCOPED_TRACE("after turn " + std::to_string(turn));
    GamePlayHandler& a = *match.a.controller;
    GamePlayHandler& b = *match.b.controller;
    EXPECT_EQ(a.currentTurnIndex, b.currentTurnIndex);
    EXPECT_EQ(a.resultDisplayed, b.resultDisplayed);
    for (std::size_t seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(a.playerInfo[seat].Score(), b.playerInfo[seat].Score()) << "seat " << seat;
        EXPECT_EQ(a.playerInfo[seat].hasQueen, b.playerInfo[seat].hasQueen) << "seat " << seat;
    }
    EXPECT_EQ(a.isQueenCovered, b.isQueenCovered);
    EXPECT_EQ(a.queenPocketedWithoutCover, b.queenPocketedWithoutCover);
    for (auto& piece : match.a.parts.placement->carromMenList) {
        ASSERT_TRUE(piece);
        const std::string& name = piece->GetObject().Name();
        CarromMenHandler* other = match.b.Piece(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_EQ(piece->isDisabled, other->isDisabled) << name;
        if (piece->isDisabled)
            continue;
        Vec3 p = piece->GetObject().Position();
        Vec3 q = other->GetObject().Position();
        EXPECT_LE(std::hypot(p.x - q.x, p.y - q.y), AGREE)
            << name << " at (" << p.x << ", " << p.y << ") and (" << q.x << ", " << q.y << ")";
    }
}

struct LinkCase {
    const char* name;
    Seconds delay;
    std::uint64_t seed;
    // The computer takes every turn on both phones, as under the driver's autoplay, instead of the finger.
    bool computer = false;
};

const LinkCase LINK_CASES[] = {
    {"a near link", 0.02, 11},
    {"a slow link", 0.25, 12},
    {"the computer on both phones", 0.05, 13, true},
};

class OnlineMatchTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OnlineMatchTest, BothBoardsAgreeAfterEveryTurnAndTheWatcherReplaysSmoothly) {
    Log::SetEnabled(false);
    const LinkCase& link = GetParam();
    StrikerControls::autoplay = link.computer;
    struct AutoplayOff {
        ~AutoplayOff() { StrikerControls::autoplay = false; }
    } autoplayOff;
    OnlineMatch match(link.delay);
    Generator chance(link.seed);
    int pocketed = 0;
    for (int turn = 0; turn < 10 && !match.a.controller->resultDisplayed; ++turn) {
        ASSERT_TRUE(match.UntilReady(10)) << "turn " << turn;
        int shooter = match.Turn();
        int endsBefore = std::min(match.turnEnds[0], match.turnEnds[1]);
        Phone& watcher = match.Seat(1 - shooter);
        int shotsBefore = match.Seat(shooter).room.sent;
        int shots = 0;
        auto counted = match.Seat(shooter).parts.striker->onStrikerShoot.Add([&shots] { ++shots; });
        match.arrowShown = false;
        if (!link.computer)
            match.Shoot(chance);
        ASSERT_TRUE(match.UntilTurnEnds(endsBefore, 30)) << "turn " << turn << " never ended";
        ASSERT_GT(match.Seat(shooter).room.sent, shotsBefore) << "the shooter sent its samples";
        // A press on a striker that stands on a coin, or a pull in the dead zone, shoots nothing: the turn times out.
        if (shots > 0) {
            EXPECT_TRUE(match.arrowShown) << "the watcher saw the aim of turn " << turn;
        }
        EXPECT_FALSE(watcher.parts.striker->movingSlider);
        ExpectBoardsAgree(match, turn);
        for (auto& seat : match.a.controller->playerInfo)
            pocketed = std::max(pocketed, seat.Score());
    }
    // A replayed striker moves a frame at a time at about the shot's pace: a full shot is 38 units a second, and
    // the sender's time of a contact sample is its frame's, which may stretch a short segment's pace by half.
    EXPECT_GT(match.largestReplayStep, 0.0f);
    EXPECT_LT(match.largestReplayStep, 1.5f * 38 / 60);
    Log::SetEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Links, OnlineMatchTest, ::testing::ValuesIn(LINK_CASES), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
} // namespace Vantoro::Testing
