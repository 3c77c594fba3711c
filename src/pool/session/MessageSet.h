#pragma once
// The pool table's peer messages: a fixed set of names with positional arguments of fixed kinds. A message for the
// opponent goes to the server with the opponent's player number first; the server forwards it to that player
// under its name followed by "Client", with the payload unchanged. A few messages are for the server itself, and a
// few come only from it.
//
// Nothing from the wire is trusted: a message is taken only when its name is one of the set, its arguments have
// the listed kinds, its numbers are finite and its links are http or https. The transport underneath is an
// interface; the in-memory one (InMemoryTransport.h) carries two tables on one machine.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Cuewright {

enum class ArgKind { Int, Bool, Float, Text, Vector, Rotation };
using Arg = std::variant<int, bool, float, std::string, glm::vec3, glm::quat>;

struct PeerMessage {
    std::string name;
    std::vector<Arg> args;
};

enum class Route {
    ToPartner,  // client to server, first argument the partner's number; forwarded as "<name>Client"
    ToServer,   // client to server, for the server itself
    FromServer, // server to one client
};

struct MessageSpec {
    std::string_view name;
    Route route;
    // The arguments after the addressee (for ToPartner), or all of them.
    std::vector<ArgKind> payload;
    // For ToServer: the index of the argument that must be the sender's own number, or -1.
    int ownNumber = -1;
    // Indices of text arguments that are links.
    std::vector<int> links;
};

const std::vector<MessageSpec>& Messages();
const MessageSpec* FindMessage(std::string_view name, Route route);

// The payload's kinds, finite numbers and safe links; a link that is not http or https is emptied rather than
// refused, so that a player with a strange avatar can still play.
bool AcceptPayload(const MessageSpec& spec, std::vector<Arg>& payload);
bool IsWebLink(std::string_view link);

template <typename T>
const T* ArgAs(const std::vector<Arg>& args, std::size_t index) {
    return index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
}

} // namespace Cuewright
