#pragma once
// One sample of an object's motion, and the form of a sample prepared for sending: a byte of flags saying what it
// carries and a one-line text,
//
//     [time;position;rotation;scale; velocity; angular velocity; teleport;at positional rest;at rotational rest]
//
// with vectors and rotations written as the key-value store writes them ("z" for the zero vector, "(x, y, z)",
// "(x, y, z, w)") and flags as "True" or "False". Reading splits the items as the store does (";" ends an item,
// blanks and "[" are skipped, "]" ends the text), so the "; " separators read like ";".

#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Carrom {

class MotionState {
public:
    // Seconds of real time since the app started.
    float ownerTimestamp = 0;
    Vec3 position{0};
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{0};
    Vec3 velocity{0};
    // Degrees a second.
    Vec3 angularVelocity{0};
    float angVelocity = 0;
    bool teleport = false;
    bool atPositionalRest = false;
    bool atRotationalRest = false;
    float receivedOnServerTimestamp = 0;
    Vec3 reusableRotationVector{0};
    bool serverShouldRelayPosition = false;
    bool serverShouldRelayRotation = false;
    bool serverShouldRelayScale = false;
    bool serverShouldRelayVelocity = false;
    bool serverShouldRelayAngularVelocity = false;

    MotionState() = default;
    // A sample of the object now: its pose, and its 2D body's motion when it has one.
    explicit MotionState(const Object& object);

    MotionState& copyFromState(const MotionState& state);
    // Between start and end at t (clamped to 0..1): straight for the vectors and the time, the normalised straight
    // blend of the two rotations.
    static MotionState& Lerp(MotionState& targetTempMotionState, const MotionState& start, const MotionState& end,
                             float t);
    void resetTheVariables();
};

class NetworkMotionState {
public:
    static constexpr std::uint8_t positionMask = 1;
    static constexpr std::uint8_t rotationMask = 2;
    static constexpr std::uint8_t scaleMask = 4;
    static constexpr std::uint8_t velocityMask = 8;
    static constexpr std::uint8_t angularVelocityMask = 16;
    static constexpr std::uint8_t atPositionalRestMask = 64;
    static constexpr std::uint8_t atRotationalRestMask = 128;

    // The object the sample comes from, when it was taken from one.
    Weak<Object> source;
    MotionState state;

    NetworkMotionState() = default;
    explicit NetworkMotionState(Object& object) : source(&object), state(object) {}

    static std::uint8_t encodeSyncInformation(bool sendPosition, bool sendRotation, bool sendScale, bool sendVelocity,
                                              bool sendAngularVelocity, bool atPositionalRest, bool atRotationalRest);
    static bool shouldSyncPosition(std::uint8_t syncInformation) { return Has(syncInformation, positionMask); }
    static bool shouldSyncRotation(std::uint8_t syncInformation) { return Has(syncInformation, rotationMask); }
    static bool shouldSyncScale(std::uint8_t syncInformation) { return Has(syncInformation, scaleMask); }
    static bool shouldSyncVelocity(std::uint8_t syncInformation) { return Has(syncInformation, velocityMask); }
    static bool shouldSyncAngularVelocity(std::uint8_t syncInformation) {
        return Has(syncInformation, angularVelocityMask);
    }
    static bool shouldBeAtPositionalRest(std::uint8_t syncInformation) {
        return Has(syncInformation, atPositionalRestMask);
    }
    static bool shouldBeAtRotationalRest(std::uint8_t syncInformation) {
        return Has(syncInformation, atRotationalRestMask);
    }

    static std::string StateToString(const MotionState& state);
    // An empty text gives a fresh record; a text short of its nine items, or with one that is not of its kind,
    // gives none.
    static std::optional<NetworkMotionState> StateFromString(std::string_view text);

private:
    static bool Has(std::uint8_t bits, std::uint8_t mask) { return (bits & mask) == mask; }
};

} // namespace Vantoro::Carrom
