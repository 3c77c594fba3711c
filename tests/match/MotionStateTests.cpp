/*
 * Checks how a motion sample is turned into text and back, how its flags are packed into a byte,
 * and how two samples are blended. The tests share one resting sample, change a few fields and
 * compare the outcome with exact text or numbers. No engine or match is needed, as these are plain
 * functions on values.
 */
#include "match/sync/MotionState.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

using Carrom::MotionState;
using Carrom::NetworkMotionState;

MotionState RestingSample() {
    MotionState state;
    state.ownerTimestamp = 12.5f;
    // Quat takes w first, so this is no rotation.
    state.rotation = Quat(1, 0, 0, 0);
    state.scale = Vec3(1);
    state.atPositionalRest = state.atRotationalRest = true;
    return state;
}

TEST(MotionStateText, ASampleWritesAsOneLineAndReadsBackTheSame) {
    MotionState state = RestingSample();
    std::string text = NetworkMotionState::StateToString(state);
    // z is short for a vector of zeros and o for one of ones. The rotation is written x, y, z, w,
    // so w moves from first to last.
    EXPECT_EQ(text, "[12.5;z;(0, 0, 0, 1);o; z; z; False;True;True]");

    auto read = NetworkMotionState::StateFromString(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state.ownerTimestamp, 12.5f);
    EXPECT_EQ(read->state.position, Vec3(0));
    EXPECT_EQ(read->state.rotation, Quat(1, 0, 0, 0));
    EXPECT_EQ(read->state.scale, Vec3(1));
    EXPECT_FALSE(read->state.teleport);
    EXPECT_TRUE(read->state.atPositionalRest);
    EXPECT_TRUE(read->state.atRotationalRest);

    // Values without a short form, so the vectors must survive being written out in full.
    state.position = {1.25f, -3, 0.5f};
    state.velocity = {0, -2, 0};
    state.teleport = true;
    read = NetworkMotionState::StateFromString(NetworkMotionState::StateToString(state));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state.position, state.position);
    EXPECT_EQ(read->state.velocity, state.velocity);
    EXPECT_TRUE(read->state.teleport);
}

TEST(MotionStateText, AnEmptyTextIsAFreshSampleAndABrokenOneIsNone) {
    auto fresh = NetworkMotionState::StateFromString("");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->state.ownerTimestamp, 0);
    // All zeros, not the unit rotation: a fresh sample has no usable rotation until one is set.
    EXPECT_EQ(fresh->state.rotation, Quat(0, 0, 0, 0));

    // In order: eight fields instead of nine, a time that is no number, an unknown vector letter,
    // a rotation of three parts, and a flag that is neither True nor False.
    for (const char* broken :
         {"[12.5;z;(0, 0, 0, 1);o; z; z; False;True]", "[x;z;(0, 0, 0, 1);o; z; z; False;True;True]",
          "[12.5;q;(0, 0, 0, 1);o; z; z; False;True;True]", "[12.5;z;(0, 0, 1);o; z; z; False;True;True]",
          "[12.5;z;(0, 0, 0, 1);o; z; z; no;True;True]"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(NetworkMotionState::StateFromString(broken));
    }
}

TEST(MotionStateFlags, EachFlagHasItsBitAndThirtyTwoIsUnused) {
    std::uint8_t bits = NetworkMotionState::encodeSyncInformation(true, false, false, false, false, true, false);
    // Position is bit 1 and positional rest is bit 64: 1 + 64 = 65.
    EXPECT_EQ(bits, 65);
    EXPECT_TRUE(NetworkMotionState::shouldSyncPosition(bits));
    EXPECT_FALSE(NetworkMotionState::shouldSyncRotation(bits));
    EXPECT_TRUE(NetworkMotionState::shouldBeAtPositionalRest(bits));
    EXPECT_FALSE(NetworkMotionState::shouldBeAtRotationalRest(bits));
    // 1 + 2 + 4 + 8 + 16 + 64 + 128 = 223, which leaves 32 clear.
    EXPECT_EQ(NetworkMotionState::encodeSyncInformation(true, true, true, true, true, true, true), 255 - 32);
}

TEST(MotionStateBlend, LerpClampsAndKeepsTheRotationUnit) {
    MotionState start = RestingSample(), end = RestingSample(), target;
    end.position = {2, 0, 0};
    end.ownerTimestamp = 14.5f;
    end.rotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
    // Halfway, x goes from 0 to 1 and the time from 12.5 to 13.5.
    MotionState::Lerp(target, start, end, 0.5f);
    EXPECT_FLOAT_EQ(target.position.x, 1);
    EXPECT_FLOAT_EQ(target.ownerTimestamp, 13.5f);
    EXPECT_NEAR(glm::length(target.rotation), 1, 1e-6);
    // A share of 3 counts as 1, so x stops at 2 instead of running on to 6.
    MotionState::Lerp(target, start, end, 3);
    EXPECT_FLOAT_EQ(target.position.x, 2);
}

} // namespace
} // namespace Vantoro::Testing
