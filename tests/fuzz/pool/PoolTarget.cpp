// Messages between the pool tables and their server, built from the bytes: who sends, which name of the set (or a
// name of the input's own), and arguments of any kind and value, non-finite numbers and odd texts included. Each goes
// to the server as the sender's, and to a table as though its transport had delivered it; the table hears what the
// client check lets through, and so does it for everything the server sends. The ball positions of a text are read
// too, and what reads must write and read back the same.

#include "../Input.h"
#include "../World.h"
#include "pool/session/BallsPositionText.h"
#include "pool/session/PoolServer.h"
#include "pool/session/ServerController.h"

#include <array>
#include <cstring>

namespace Vantoro::Fuzz {
namespace {

using namespace Cuewright;

template <typename T>
T Raw(Input& input) {
    std::string_view piece = input.Take(sizeof(T));
    T value{};
    std::memcpy(&value, piece.data(), piece.size());
    return value;
}

// Read one after the other: the order of a call's arguments differs between compilers, and a case found by one
// must replay the same under the other.
template <int N>
std::array<float, N> Floats(Input& input) {
    std::array<float, N> values{};
    for (float& value : values)
        value = Raw<float>(input);
    return values;
}

Arg ReadArg(Input& input) {
    switch (input.Byte() % 6) {
    case 0: return Raw<int>(input);
    case 1: return (input.Byte() & 1) != 0;
    case 2: return Raw<float>(input);
    case 3: {
        std::size_t length = input.Byte();
        return std::string(input.Take(length));
    }
    case 4: {
        auto [x, y, z] = Floats<3>(input);
        return glm::vec3(x, y, z);
    }
    default: {
        auto [w, x, y, z] = Floats<4>(input);
        return glm::quat(w, x, y, z);
    }
    }
}

PeerMessage ReadMessage(Input& input) {
    PeerMessage message;
    std::uint8_t pick = input.Byte();
    const auto& set = Messages();
    if (pick < set.size()) {
        message.name = std::string(set[pick].name);
    } else {
        std::size_t length = pick % 32;
        message.name = std::string(input.Take(length));
    }
    if (input.Byte() & 1)
        message.name += "Client";
    for (int count = input.Byte() % 12; count > 0; --count)
        message.args.push_back(ReadArg(input));
    return message;
}

void CheckPositions(std::string_view text) {
    auto balls = ReadBallsPositions(text);
    auto again = ReadBallsPositions(WriteBallsPositions(balls));
    Expect(again.size() == balls.size(), "ball positions written and read back lose balls");
    for (std::size_t i = 0; i < balls.size() && i < again.size(); ++i)
        Expect(again[i].id == balls[i].id &&
                   std::memcmp(&again[i].position, &balls[i].position, sizeof balls[i].position) == 0,
               "ball positions written and read back change");
}

} // namespace

void Pool(Bytes bytes) {
    Input input(bytes);
    World world;
    auto& table = world.scene().CreateObject("ServerController").AddComponent<ServerController>();
    auto deliver = [&](PeerMessage message) {
        if (AcceptAtClient(message))
            table.Receive(message);
    };
    PoolServer server([&](int player, const PeerMessage& message) {
        if (player == 1)
            deliver(message);
    });
    for (int i = 0; i < 3; ++i)
        server.Connect();
    while (!input.Empty()) {
        std::uint8_t step = input.Byte();
        int sender = step % 5;
        switch (step / 5 % 8) {
        case 0: server.DeletePlayer(sender); break;
        case 1: server.Connect(); break;
        case 2: CheckPositions(input.Line()); break;
        case 3: deliver(ReadMessage(input)); break;
        default: server.Receive(sender, ReadMessage(input)); break;
        }
    }
}

} // namespace Vantoro::Fuzz
