#pragma once
// The fuzz targets: one entry a reader of outside bytes, each taking one input whole. The same entries run under
// libFuzzer in the clang build (FuzzMain.cpp) and replay every kept case in the ordinary tests (ReplayTest.cpp).
//
// An entry must survive any input: a crash, a hang, a sanitizer report or a broken Expect is a finding.

#include <cstdint>
#include <span>
#include <string_view>

namespace Vantoro::Fuzz {

using Bytes = std::span<const std::uint8_t>;
using Entry = void (*)(Bytes input);

// Reply records of the REST services, and how a finished transfer becomes a callback's outcome.
void Records(Bytes input);
// Texts from the room service, read by the room client.
void Rooms(Bytes input);
// Frames on the socket.io connection, with the friends' chat and presence handlers listening.
void SocketIo(Bytes input);
// Texts on the push channel, and the friends' notifications read from their data.
void Push(Bytes input);
// Messages between the pool tables and their server.
void Pool(Bytes input);
// The save files, the stored settings, the deployment settings, the key-value store's texts and language files.
void Stored(Bytes input);
// Base64, gzip, MD5, the motion-state text and the number and date texts.
void Codecs(Bytes input);
// Requests to the local services, fed to their routes without a socket.
void Services(Bytes input);

struct Target {
    std::string_view name;
    Entry entry;
};

inline constexpr Target TARGETS[] = {
    {"records", Records}, {"rooms", Rooms},   {"socketio", SocketIo}, {"push", Push},
    {"pool", Pool},       {"stored", Stored}, {"codecs", Codecs},     {"services", Services},
};

// Stops the program with the message when a reader breaks a promise of its own: libFuzzer keeps the input, and the
// replay fails.
void Expect(bool holds, std::string_view what);

} // namespace Vantoro::Fuzz
