/*
 * Samples an object's pose and motion, blends two samples, and turns a sample into text and back.
 * StateToString and StateFromString share one fixed item order, so a change to either needs the
 * same change in the other. The readers at the top return an empty optional for text they refuse,
 * and StateFromString gathers their results before it fills a record.
 */
#include "match/sync/MotionState.h"

#include "core/DataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>

namespace Vantoro::Carrom {

namespace {

constexpr int ITEMS = 9;

std::string Flag(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> ReadFlag(std::string_view text) {
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    return std::nullopt;
}

std::optional<float> ReadNumber(std::string_view text) {
    auto number = ParseDouble(text);
    if (!number)
        return std::nullopt;
    return static_cast<float>(*number);
}

// "(a,b,...)" with exactly N numbers; the item splitter has already dropped the blanks.
template <std::size_t N>
std::optional<std::array<float, N>> ReadTuple(std::string_view text) {
    // The size is tested first because front and back are undefined on an empty view.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        // Each number but the last ends at the next comma; the last takes what is left. With N =
        // 3, "1,2" fails at the second number for want of a comma, and "1,2,3,4" hands "3,4" whole
        // to ReadNumber.
        std::size_t comma = i + 1 < N ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        auto number = ReadNumber(text.substr(0, comma));
        if (!number)
            return std::nullopt;
        values[i] = *number;
        // After the last number comma equals the size, and substr(size + 1) would throw.
        text = comma < text.size() ? text.substr(comma + 1) : std::string_view();
    }
    return values;
}

std::optional<Vec3> ReadVector(std::string_view text) {
    if (text.size() == 1) {
        // An unknown letter is refused here, before it can reach Vector3FromString.
        if (std::string_view("zrufldbo").find(text[0]) == std::string_view::npos)
            return std::nullopt;
        return DataManager::Vector3FromString(text);
    }
    auto values = ReadTuple<3>(text);
    if (!values)
        return std::nullopt;
    return Vec3((*values)[0], (*values)[1], (*values)[2]);
}

std::optional<Quat> ReadRotation(std::string_view text) {
    auto values = ReadTuple<4>(text);
    if (!values)
        return std::nullopt;
    Quat rotation;
    rotation.x = (*values)[0];
    rotation.y = (*values)[1];
    rotation.z = (*values)[2];
    rotation.w = (*values)[3];
    return rotation;
}

} // namespace

MotionState::MotionState(const Object& object) {
    ownerTimestamp = static_cast<float>(object.GetEngine().Time().RealNow());
    position = object.Position();
    rotation = object.Rotation();
    scale = object.LocalScale();
    if (auto* body = object.GetComponent<Rigidbody2D>()) {
        // The 2D motion fills x and y, and the turn goes about z; without a body both vectors stay
        // zero.
        velocity = Vec3(body->Velocity(), 0);
        angularVelocity = Vec3(0, 0, body->AngularVelocity());
    }
}

// The teleport, rest and relay flags and the receive time aren't copied: the target keeps its own.
MotionState& MotionState::copyFromState(const MotionState& state) {
    ownerTimestamp = state.ownerTimestamp;
    position = state.position;
    rotation = state.rotation;
    scale = state.scale;
    velocity = state.velocity;
    angularVelocity = state.angularVelocity;
    return *this;
}

// Each field is worked out from the same field of the two samples, so target may be start or end
// itself. The flags in target are left as they were.
MotionState& MotionState::Lerp(MotionState& target, const MotionState& start, const MotionState& end, float t) {
    Log::Info("MotionState lerp called!!");
    t = std::clamp(t, 0.0f, 1.0f);
    target.ownerTimestamp = start.ownerTimestamp + (end.ownerTimestamp - start.ownerTimestamp) * t;
    target.position = glm::mix(start.position, end.position, t);
    target.scale = glm::mix(start.scale, end.scale, t);
    target.velocity = glm::mix(start.velocity, end.velocity, t);
    target.angularVelocity = glm::mix(start.angularVelocity, end.angularVelocity, t);
    // From no turn to 90 degrees about z, t = 0.5 gives 45 degrees, but t = 0.25 gives about 21.6,
    // not 22.5, because the blend is straight. Two all-zero rotations, the value in a default
    // state, blend to zero, which has no direction to normalise and is kept.
    Quat blend = start.rotation * (1 - t) + end.rotation * t;
    target.rotation = glm::length(blend) > 0 ? glm::normalize(blend) : blend;
    return target;
}

void MotionState::resetTheVariables() {
    ownerTimestamp = 0;
    position = scale = velocity = angularVelocity = Vec3(0);
    // The first argument is w, so this is the identity rotation, unlike the all-zero one of a
    // default state.
    rotation = Quat(1, 0, 0, 0);
    teleport = atPositionalRest = atRotationalRest = false;
}

std::uint8_t NetworkMotionState::encodeSyncInformation(bool sendPosition, bool sendRotation, bool sendScale,
                                                       bool sendVelocity, bool sendAngularVelocity,
                                                       bool atPositionalRest, bool atRotationalRest) {
    // Position, velocity and rotational rest together give 1 + 8 + 128 = 137. Bit 32 belongs to no
    // mask and stays clear.
    std::uint8_t bits = 0;
    bits |= sendPosition ? positionMask : 0;
    bits |= sendRotation ? rotationMask : 0;
    bits |= sendScale ? scaleMask : 0;
    bits |= sendVelocity ? velocityMask : 0;
    bits |= sendAngularVelocity ? angularVelocityMask : 0;
    bits |= atPositionalRest ? atPositionalRestMask : 0;
    bits |= atRotationalRest ? atRotationalRestMask : 0;
    return bits;
}

std::string NetworkMotionState::StateToString(const MotionState& state) {
    return "[" + DataManager::FloatToString(state.ownerTimestamp) + ";" + DataManager::Vector3ToString(state.position) +
           ";" + DataManager::QuaternionToString(state.rotation) + ";" + DataManager::Vector3ToString(state.scale) +
           "; " + DataManager::Vector3ToString(state.velocity) + "; " +
           DataManager::Vector3ToString(state.angularVelocity) + "; " + Flag(state.teleport) + ";" +
           Flag(state.atPositionalRest) + ";" + Flag(state.atRotationalRest) + "]";
}

std::optional<NetworkMotionState> NetworkMotionState::StateFromString(std::string_view text) {
    NetworkMotionState read;
    if (text.empty())
        return read;
    auto items = DataManager::ConvertDataToStringArray(text);
    // This must come before the indexing below. Items past the ninth are ignored.
    if (items.size() < ITEMS)
        return std::nullopt;
    auto time = ReadNumber(items[0]);
    auto position = ReadVector(items[1]);
    auto rotation = ReadRotation(items[2]);
    auto scale = ReadVector(items[3]);
    auto velocity = ReadVector(items[4]);
    auto angular = ReadVector(items[5]);
    auto teleport = ReadFlag(items[6]);
    auto positional = ReadFlag(items[7]);
    auto rotational = ReadFlag(items[8]);
    // Nothing is stored until all nine items have parsed, so a caller gets a whole record or none.
    if (!time || !position || !rotation || !scale || !velocity || !angular || !teleport || !positional || !rotational)
        return std::nullopt;
    MotionState& state = read.state;
    state.ownerTimestamp = *time;
    state.position = *position;
    state.rotation = *rotation;
    state.scale = *scale;
    state.velocity = *velocity;
    state.angularVelocity = *angular;
    state.teleport = *teleport;
    state.atPositionalRest = *positional;
    state.atRotationalRest = *rotational;
    return read;
}

} // namespace Vantoro::Carrom
