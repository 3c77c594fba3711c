// Plays seeded matches of carrom against the computer on the real physics, the computer in both seats, and checks
// what must hold in every one: the match ends and no turn hangs; after every turn each of the nineteen pieces is
// exactly one of on the board, credited to a seat, the queen covered or waiting for its cover, or on its way back to
// the board; no piece leaves the board; pieces rest apart; every piece is still when its turn ends. The first seed
// is played twice and must give the same match, turn by turn.
//
//     carrom_soak MATCHES [FIRST_SEED]
//
// With SOAK_RECORD set, a failed match prints its record, a line a turn.

#include "core/Constants.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "support/CarromMatch.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

using namespace Vantoro;
using namespace Vantoro::Carrom;

namespace {

// Board units: the cushions' inner faces, and how far a piece may press into one or into another piece (the
// physics' own slop, with room to spare).
constexpr float CUSHION_FACE = 4.2f;
constexpr float SLOP = 0.02f;
// Board units a second: slower than this is still.
constexpr float STILL = 0.01f;
// Game seconds: a match longer than this, or a turn, has hung.
constexpr Seconds MATCH_LIMIT = 3600;
constexpr Seconds TURN_LIMIT = 60;
// Shots in a row that pocket nothing, at most.
constexpr int EMPTY_SHOTS_LIMIT = 40;

struct Match {
    bool started = false;
    bool ended = false;
    int turns = 0;
    int winner = -1;
    // Faults, each counted where it was seen.
    int lost = 0, doubled = 0, strays = 0, overlaps = 0, moving = 0, hung = 0, stalled = 0;
    int shots = 0, emptyShots = 0, longestEmpty = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    std::vector<std::string> record;

    bool Good() const {
        return started && ended && lost == 0 && doubled == 0 && strays == 0 && overlaps == 0 && moving == 0 &&
               hung == 0 && stalled == 0;
    }
};

bool OnBoard(const CarromMenHandler& piece) {
    return piece.GetObject().ActiveInHierarchy() && !piece.pocketed && !piece.isDisabled;
}

float Speed(const CarromMenHandler& piece) {
    auto* body = piece.Body();
    return body && body->Simulated() ? glm::length(body->Velocity()) : 0.0f;
}

bool Outside(Vec3 at, float radius) {
    float reach = CUSHION_FACE - radius + SLOP;
    return std::abs(at.x) > reach || std::abs(at.y) > reach;
}

// Every piece is in exactly one place: on the board, in a seat's credit, the queen's cover or wait, the return list.
void Account(const Testing::CarromMatch& rig, Match& result) {
    std::vector<int> places(Testing::CarromMatch::PIECES, 0);
    auto place = [&](int id) {
        if (id >= 0 && id < static_cast<int>(places.size()))
            ++places[static_cast<std::size_t>(id)];
    };
    std::set<int> returning;
    for (auto& piece : rig.board.placement->carromMenResetList)
        if (piece)
            returning.insert(piece->carromMen.id);
    for (int id : returning)
        place(id);
    for (auto* piece : rig.Pieces())
        if (OnBoard(*piece) && !returning.contains(piece->carromMen.id))
            place(piece->carromMen.id);
    for (auto& seat : rig.match->playerInfo)
        for (auto& coin : seat.pocketedCarromMen)
            place(coin.id);
    bool queenHeld =
        rig.match->queenPocketedWithoutCover || std::any_of(rig.match->playerInfo.begin(), rig.match->playerInfo.end(),
                                                            [](const PlayerInfo& seat) { return seat.hasQueen; });
    if (queenHeld && !returning.contains(QUEEN_ID))
        place(QUEEN_ID);
    if (rig.Pieces().size() != places.size())
        result.lost += static_cast<int>(places.size()) - static_cast<int>(rig.Pieces().size());
    for (std::size_t id = 0; id < places.size(); ++id) {
        if (places[id] == 0) {
            ++result.lost;
            std::printf("  turn %d: piece %zu is nowhere\n", result.turns, id);
        } else if (places[id] > 1) {
            ++result.doubled;
            std::printf("  turn %d: piece %zu is in %d places\n", result.turns, id, places[id]);
        }
    }
}

void CheckRest(const Testing::CarromMatch& rig, Match& result) {
    std::vector<CarromMenHandler*> resting;
    for (auto* piece : rig.Pieces())
        if (OnBoard(*piece))
            resting.push_back(piece);
    for (auto* piece : resting)
        if (Speed(*piece) > STILL) {
            ++result.moving;
            std::printf("  turn %d: %s still moves at %.2f\n", result.turns, piece->GetObject().Name().c_str(),
                        Speed(*piece));
        }
    for (std::size_t i = 0; i < resting.size(); ++i)
        for (std::size_t j = i + 1; j < resting.size(); ++j) {
            Vec3 a = resting[i]->GetObject().Position(), b = resting[j]->GetObject().Position();
            float apart = glm::distance(Vec2(a), Vec2(b));
            if (apart < resting[i]->Radius() + resting[j]->Radius() - SLOP) {
                ++result.overlaps;
                std::printf("  turn %d: %s and %s rest %.3f apart\n", result.turns,
                            resting[i]->GetObject().Name().c_str(), resting[j]->GetObject().Name().c_str(), apart);
            }
        }
}

// One line a turn: who shot, the scores, the queen, and where every piece and the striker lie, to a thousandth.
std::string Line(const Testing::CarromMatch& rig) {
    std::string line = "seat " + std::to_string(rig.match->currentTurnIndex);
    for (auto& seat : rig.match->playerInfo)
        line += " " + std::to_string(seat.Score()) + (seat.hasQueen ? "q" : "");
    char text[48];
    for (auto* piece : rig.Pieces()) {
        Vec3 at = piece->GetObject().Position();
        std::snprintf(text, sizeof text, " %d:%.3f,%.3f%s", piece->carromMen.id, at.x, at.y,
                      OnBoard(*piece) ? "" : "x");
        line += text;
    }
    if (auto* striker = rig.Striker()) {
        Vec3 at = striker->GetObject().Position();
        std::snprintf(text, sizeof text, " s:%.3f,%.3f", at.x, at.y);
        line += text;
    }
    return line;
}

Match Play(std::uint64_t seed) {
    Match result;
    auto started = std::chrono::steady_clock::now();
    Testing::CarromMatch rig;
    Seconds lastTurn = 0;
    Subscription turnEnds = GamePlayHandler::onTurnEnd.Add([&] {
        ++result.turns;
        lastTurn = rig.Now();
        CheckRest(rig, result);
        Account(rig, result);
        result.record.push_back(Line(rig));
    });
    Subscription shots = rig.board.striker->onStrikerShoot.Add([&] {
        ++result.shots;
        result.longestEmpty = std::max(result.longestEmpty, ++result.emptyShots);
        if (result.emptyShots == EMPTY_SHOTS_LIMIT + 1) {
            ++result.stalled;
            std::printf("  turn %d: %d shots in a row have pocketed nothing\n", result.turns, result.emptyShots);
        }
    });
    Subscription pockets = CarromMenHandler::onPocket.Add([&](CarromMenHandler&) { result.emptyShots = 0; });
    result.started = rig.Start(seed);
    Seconds begin = rig.Now();
    lastTurn = begin;
    std::set<std::string> strayed;
    while (result.started && rig.Running() && rig.Now() - begin < MATCH_LIMIT) {
        rig.Step();
        for (auto* piece : rig.Pieces())
            if (OnBoard(*piece) && Outside(piece->GetObject().Position(), piece->Radius()) &&
                strayed.insert(piece->GetObject().Name()).second) {
                ++result.strays;
                Vec3 at = piece->GetObject().Position();
                std::printf("  turn %d: %s left the board at %.2f, %.2f\n", result.turns,
                            piece->GetObject().Name().c_str(), at.x, at.y);
            }
        if (auto* striker = rig.Striker();
            striker && striker->GetObject().ActiveInHierarchy() && !rig.board.striker->strikerPocketed &&
            Outside(striker->GetObject().Position(), Constants::STRIKER_RADIUS) && strayed.insert("Striker").second) {
            ++result.strays;
            std::printf("  turn %d: the striker left the board\n", result.turns);
        }
        if (rig.Now() - lastTurn > TURN_LIMIT) {
            ++result.hung;
            std::printf("  turn %d has not ended in %.0f s\n", result.turns + 1, TURN_LIMIT);
            break;
        }
    }
    result.ended = rig.match->resultDisplayed;
    result.winner = result.ended ? rig.match->GameWonIndex() : -1;
    result.gameSeconds = rig.Now() - begin;
    result.cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    int matches = argc > 1 ? std::atoi(argv[1]) : 200;
    std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    Log::SetEnabled(false);
    Scenes::DeclareSettings(Deployment());
    int failures = 0, turns = 0, longestEmpty = 0;
    int wins[2] = {0, 0};
    double gameSeconds = 0, cpuSeconds = 0, slowest = 0;
    for (int i = 0; i < matches; ++i) {
        std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        Match match = Play(seed);
        turns += match.turns;
        longestEmpty = std::max(longestEmpty, match.longestEmpty);
        gameSeconds += match.gameSeconds;
        cpuSeconds += match.cpuSeconds;
        slowest = std::max(slowest, match.cpuSeconds);
        if (match.winner == 0 || match.winner == 1)
            ++wins[match.winner];
        bool good = match.Good();
        if (i == 0) {
            Match again = Play(seed);
            if (again.record != match.record) {
                good = false;
                std::size_t at = 0;
                while (at < again.record.size() && at < match.record.size() && again.record[at] == match.record[at])
                    ++at;
                std::printf("match %llu played twice differs from turn %zu of %zu and %zu\n",
                            static_cast<unsigned long long>(seed), at + 1, match.record.size(), again.record.size());
            }
        }
        if (!good) {
            ++failures;
            std::printf("match %llu: started %d, ended %d, %d turns, %.0f s of play; pieces lost %d, doubled %d, "
                        "strayed %d, overlapping %d, moving at a turn end %d, hung %d, stalled %d\n",
                        static_cast<unsigned long long>(seed), match.started, match.ended, match.turns,
                        match.gameSeconds, match.lost, match.doubled, match.strays, match.overlaps, match.moving,
                        match.hung, match.stalled);
            if (!match.record.empty())
                std::printf("  its last turn: %s\n", match.record.back().c_str());
            if (std::getenv("SOAK_RECORD"))
                for (auto& line : match.record)
                    std::printf("    %s\n", line.c_str());
        }
    }
    std::printf("%d matches, %d turns, %.0f s of play in %.1f s of CPU (%.0f times real time), slowest match %.2f s; "
                "seat 0 won %d, seat 1 %d\n",
                matches, turns, gameSeconds, cpuSeconds, cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0, slowest,
                wins[0], wins[1]);
    std::printf("the longest run of shots that pocketed nothing: %d\n", longestEmpty);
    std::printf("%d passed, %d failed\n", matches - failures, failures);
    return failures == 0 ? 0 : 1;
}
