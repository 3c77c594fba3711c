/*
 * Turns ball places into one line of text and back. The reader makes a single pass, collecting
 * characters in a buffer and parsing them at each bracket or comma, so one bad group does not
 * spoil the next.
 */
#include "pool/session/BallsPositionText.h"

#include <charconv>
#include <cmath>

namespace Cuewright {

namespace {

void AppendFloat(std::string& out, float value) {
    char buffer[32];
    // 32 characters are more than the shortest form of any float needs, so the error result is not
    // checked.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (char* c = buffer; c != end; ++c)
        out.push_back(*c == 'e' ? 'E' : *c);
}

bool ParseFloat(std::string_view text, float& value) {
    // The whole text must be used up, so an empty field or "1.5x" fails. from_chars also accepts
    // infinities and NaN, which the last test rejects.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

std::string WriteBallsPositions(const std::vector<BallPlace>& balls) {
    std::string out;
    for (auto& ball : balls) {
        out += std::to_string(ball.id);
        out += '(';
        AppendFloat(out, ball.position.x);
        out += ',';
        AppendFloat(out, ball.position.y);
        out += ',';
        AppendFloat(out, ball.position.z);
        out += ')';
    }
    return out;
}

std::vector<BallPlace> ReadBallsPositions(std::string_view text) {
    std::vector<BallPlace> places;
    std::string buffer;
    // The field being read: 0 for the id, then 1, 2 and 3 for x, y and z.
    int counter = 0;
    int id = -1;
    float x = 0, y = 0;
    bool good = true;
    for (char c : text) {
        if (c == '(') {
            auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), id);
            good = error == std::errc() && end == buffer.data() + buffer.size();
            buffer.clear();
            counter = 1;
        } else if (c == ',' && counter == 1) {
            // good stays false once a field has failed, until the group closes.
            good = ParseFloat(buffer, x) && good;
            buffer.clear();
            counter = 2;
        } else if (c == ',' && counter == 2) {
            good = ParseFloat(buffer, y) && good;
            buffer.clear();
            counter = 3;
        } else if (c == ')') {
            float z = 0;
            // Requires all three numbers: "5(1,2)" arrives here with counter at 2 and is dropped.
            // A third comma goes into the buffer instead and makes z fail to parse.
            good = ParseFloat(buffer, z) && good && counter == 3;
            buffer.clear();
            if (good)
                places.push_back({id, {x, y, z}});
            counter = 0;
            good = true;
        } else {
            buffer.push_back(c);
        }
    }
    return places;
}

} // namespace Cuewright
