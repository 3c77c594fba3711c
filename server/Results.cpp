/*
 * Takes a player's report of a finished match and credits the players' accounts once for it.
 * EndGame reads the body through ReadResult and checks the session, then works in one transaction:
 * PairedRoom decides whether the services know of this match, the report is stored, and each
 * player's Growth is added unless the room already has a counted report. Both players may report
 * the same match, and the rows of match_reports tell the second report from the first. A report
 * between two players that names no room is matched to their newest accepted rematch.
 */
#include "server/Config.h"
#include "server/Matches.h"
#include "server/Reply.h"
#include "server/ResultRules.h"
#include "server/Tournaments.h"

#include <chrono>

namespace Vantoro::Services {

namespace {

constexpr std::size_t MAX_ROOM_NAME = 128;
// Nine coins of each colour and the queen, with room for a client that counts a coin twice.
constexpr std::int64_t MAX_COINS = 99;
// The largest 32-bit signed integer, so the narrowing to int in ReadResult loses nothing.
constexpr std::int64_t MAX_SPENT = 2'147'483'647;
constexpr std::int64_t MAX_EXPERIENCE = 2'147'483'647;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool OfTheMatch(const MatchResult& result, std::string_view player) {
    return player == result.winner || player == result.loser;
}

// The winner and loser are read before the cover and the scores, because OfTheMatch compares those
// against them.
MatchResult ReadResult(const Json& body) {
    MatchResult result;
    result.mode = int(Integer(body, "mode", 0, 99));
    result.table = int(Integer(body, "themeIndex", 0, 99));
    result.winner = Id(body, "playerWon");
    result.loser = Id(body, "playerLose");
    // With one id on both sides, EndGame would credit the same account twice, once as winner and
    // once as loser.
    if (result.winner == result.loser)
        throw BadInput("a player can't win against itself");
    result.endedByLeaving = OptionalFlag(body, "gameEndByLeaving").value_or(false);
    result.spentSeconds = int(OptionalInteger(body, "spentTime", 0, MAX_SPENT).value_or(0));
    result.roomId = OptionalText(body, "roomId", MAX_ROOM_NAME).value_or("");
    if (!IsPlainText(result.roomId))
        throw BadInput("roomId holds control characters");
    result.cover = OptionalText(body, "cover", 24).value_or("");
    if (!result.cover.empty() && !OfTheMatch(result, result.cover))
        throw BadInput("cover is not a player of the match");

    // The scores are optional. Without them GrowthOf still gives the fixed amounts, and the queen
    // can still come from cover.
    auto gameScore = body.find("gameScore");
    if (gameScore == body.end() || gameScore->is_null())
        return result;
    if (!gameScore->is_object())
        throw BadInput("gameScore is not an object");
    auto scores = gameScore->find("playerScores");
    if (scores == gameScore->end() || scores->is_null())
        return result;
    if (!scores->is_array() || scores->size() > 2)
        throw BadInput("playerScores is not a list of two scores");
    for (const Json& entry : *scores) {
        if (!entry.is_object())
            throw BadInput("a player's score is not an object");
        PlayerScore score;
        score.playerId = Id(entry, "playerId");
        if (!OfTheMatch(result, score.playerId))
            throw BadInput("a score names a player who wasn't in the match");
        score.hasQueen = OptionalFlag(entry, "hasQueen").value_or(false);
        score.totalPotted = int(OptionalInteger(entry, "myTotalPucksPotted", 0, MAX_COINS).value_or(0));
        score.ownPotted = int(OptionalInteger(entry, "myPucks", 0, MAX_COINS).value_or(0));
        score.otherPotted = int(OptionalInteger(entry, "otherPucks", 0, MAX_COINS).value_or(0));
        result.scores.push_back(std::move(score));
    }
    return result;
}

TournamentRules RulesOf(Database& database) {
    TournamentRules rules;
    // With exceptions turned off, text that isn't JSON gives a discarded value, which is no
    // object, so the defaults of TournamentRules stand.
    Json conditions = Json::parse(Config::Values(database)["tournamentRuleConditions"], nullptr, false);
    if (conditions.is_object()) {
        // A key that is absent leaves its rule at the default.
        rules.queenOnWin = conditions.value("considerQueenPointsOnWinWithQueen", rules.queenOnWin);
        rules.queenOnLoss = conditions.value("considerLosePointsOnLoseWithQueen", rules.queenOnLoss);
    }
    return rules;
}

} // namespace

// The key of the newest rematch the two players agreed on, which is the one they play in their room.
std::optional<std::string> Matches::NewestRematch(const std::string& one, const std::string& other) {
    // Either player may have been the asker, so both directions are searched. Answers within the
    // same second tie, and rowid then picks the row added later.
    auto rematch = database.Select("SELECT id FROM rematches WHERE accepted = 1 AND ((asker = ? AND asked = ?) OR "
                                   "(asker = ? AND asked = ?)) ORDER BY answered_at DESC, rowid DESC LIMIT 1",
                                   one, other, other, one);
    if (!rematch.Next())
        return std::nullopt;
    return RematchRoom(rematch.Text(0));
}

// A match against the computer is its sender's alone: its room, when it names one, is one in which the sender met
// nobody, and a report that names none stands for itself. A match of two players is the room the services paired
// them in, or their newest accepted rematch.
std::optional<std::string> Matches::PairedRoom(const MatchResult& result, const std::string& reporter) {
    // There are three outcomes: nullopt refuses the report, an empty text is a computer match
    // without a room, and anything else is the room to count under. The reporter must be one of
    // the two players, as EndGame has checked, or the other player would be worked out wrongly.
    bool computer = result.winner == COMPUTER_ID || result.loser == COMPUTER_ID;
    std::string other = result.winner == reporter ? result.loser : result.winner;
    if (result.roomId.empty()) {
        if (computer)
            return std::string();
        return NewestRematch(reporter, other);
    }
    auto pairing = database.Select("SELECT first, second FROM match_pairings WHERE room_id = ?", result.roomId);
    if (!pairing.Next())
        return std::nullopt;
    // The order of the pair says nothing about who won, so two players may match it either way
    // round. For a computer match the reporter must be first and second must be empty.
    std::string first = pairing.Text(0), second = pairing.Text(1);
    // A room where two players met is no match against the computer: its loser could otherwise report one first,
    // and the winner's report of the real match would then count for nothing.
    bool paired = computer ? first == reporter && second.empty()
                           : (first == reporter && second == other) || (first == other && second == reporter);
    if (!paired)
        return std::nullopt;
    return result.roomId;
}

Response Matches::EndGame(const Request& request) {
    Json body = ParseObject(request.body);
    MatchResult result = ReadResult(body);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& reporter = std::get<Caller>(caller).userId;
    if (!OfTheMatch(result, reporter))
        return Failed(403, "only a player of the match reports its result");

    // Read once, so that both players are judged by the same rules.
    TournamentRules rules = RulesOf(database);
    std::int64_t now = Now();
    // The result is nullopt when no pairing fits, with nothing written; false when the room was
    // already counted; and true when this report was the one counted.
    std::optional<bool> counted = database.Transaction([&]() -> std::optional<bool> {
        std::optional<std::string> room = PairedRoom(result, reporter);
        if (!room)
            return std::nullopt;
        // The other player's report of the same match, when it came first.
        bool already = false;
        // Computer matches without a room are all stored under the same empty room_id. Looking for
        // an earlier one would make the first such report block every later one, from any player.
        if (!room->empty()) {
            auto earlier =
                database.Select("SELECT 1 FROM match_reports WHERE room_id = ? AND counted = 1 LIMIT 1", *room);
            already = earlier.Next();
        }
        // A second report is kept too, with counted at 0, so both accounts of the match stay on
        // record. The search above and this insert share the transaction, so that two reports of
        // one match don't both count.
        database.Run(
            "INSERT INTO match_reports (room_id, reporter, winner, loser, mode, theme, spent_time, by_leaving, "
            "report, counted, reported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            *room, reporter, result.winner, result.loser, result.mode, result.table, result.spentSeconds,
            result.endedByLeaving, body.dump(), !already, now);
        if (already)
            return false;

        // Winner and loser each get their own Growth. The computer's side is skipped, so a match
        // against it changes one account only.
        for (const std::string& player : {result.winner, result.loser}) {
            if (player == COMPUTER_ID)
                continue;
            Growth growth = GrowthOf(result, player, rules);
            // Every right-hand side sees the row as it was before the update, which is why
            // best_win_streak adds the 1 again. With a streak and a best of 4, a win makes both 5;
            // a loss makes the streak 0 and leaves the best at 4. Experience stops at
            // MAX_EXPERIENCE, and a deleted account matches no row.
            database.Run("UPDATE users SET experience = min(experience + ?, ?), games_played = games_played + 1, "
                         "games_won = games_won + ?, win_streak = CASE WHEN ? THEN win_streak + 1 ELSE 0 END, "
                         "best_win_streak = max(best_win_streak, CASE WHEN ? THEN win_streak + 1 ELSE 0 END) "
                         "WHERE id = ? AND state <> ?",
                         growth.experience, MAX_EXPERIENCE, growth.won, growth.won, growth.won, player,
                         int(AccountState::Deleted));
            // Only the change is handed over, and it may be negative: a loser who stayed to the
            // end without the queen passes -3.
            if (result.mode == ResultRules::TOURNAMENT_MODE)
                Tournaments::RecordResult(database, player, growth.tournamentPoints, now);
        }
        return true;
    });
    if (!counted)
        return Failed(403, "the services paired no such match of these players");
    // The second reporter also gets an accepted reply, since its match did count; the counted
    // field tells it that the other report was the one used.
    return Accepted(*counted ? "result recorded" : "the other player's report counted", Json{{"counted", *counted}});
}

} // namespace Vantoro::Services
