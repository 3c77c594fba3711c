// The watching phone's replay of the shooter's striker and aim.

#include "carrom/CarromBoard.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "engine/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom {

// Keeps queued times in order: a time before the newest sample is raised to it, and one past the
// first sample's time plus the span is lowered to that. With samples from 100 to 101.2 and a span
// of 20, 99 becomes 101.2 and 130 becomes 120. Segment lengths, the differences of these times,
// are so never negative.
template <typename Sample>
float StrikerControls::ReplayTime(const std::vector<Sample>& queue, float time) const {
    if (queue.empty())
        return time;
    float span = static_cast<float>(board ? board->Match().ReplaySpan() : BoardLink::DEFAULT_REPLAY_SPAN);
    return std::clamp(time, queue.back().time, queue.front().time + span);
}

// The flags are cleared by hand because a stopped routine no longer reaches the lines that clear
// them, and a flag left set would keep the next replay from starting. The queues and their indices
// stay as they are.
void StrikerControls::StopReplays() {
    StopRoutine(sliderReplay);
    StopRoutine(directionReplay);
    movingSlider = false;
    updatingDirection = false;
    opponentInShot = false;
}

// Receiving.

void StrikerControls::StrikerPositionFromNetwork(Vec3 position, float time, int state, bool contact, std::string name) {
    // A full queue drops the new sample, not the oldest, so startIndex still points at the same
    // place.
    if (strikerPositions.size() >= MAX_STRIKER_SAMPLES)
        return;
    strikerPositions.push_back({position, ReplayTime(strikerPositions, time), state, contact, std::move(name)});
    // A flag left by an interrupted replay does not hold up the new turn.
    if (strikerPositions.size() == 1 && movingSlider)
        movingSlider = false;
    // Each sample asks for a start, but one that finds a replay under way does nothing: the
    // running loop reads the queue's size anew and reaches the sample itself.
    StartRoutine(StartSliderSimulation());
}

void StrikerControls::StrikerDirectionFromNetwork(Vec3 direction, float size, float time, int state) {
    if (strikerDirections.size() >= MAX_AIM_SAMPLES)
        return;
    strikerDirections.push_back({direction, size, ReplayTime(strikerDirections, time), state});
    StartRoutine(StartDirectionSimulation());
}

Routine StrikerControls::StartSliderSimulation() {
    co_await Wait(REPLAY_DELAY);
    // Asked after the delay, so a turn that changed during the wait counts.
    bool myTurn = board && board->IsMyTurn();
    if (!updatingDirection && !movingSlider && !StrikerUpdated() && !myTurn) {
        StopRoutine(sliderReplay);
        sliderReplay = StartRoutine(MoveSliderFromNetwork(false));
    }
}

Routine StrikerControls::StartDirectionSimulation() {
    co_await Wait(REPLAY_DELAY);
    // A start needs an aim sample not yet played; the striker's replay must be at rest, since
    // placement and aim take turns.
    if (!updatingDirection && !movingSlider && directionIndex < static_cast<int>(strikerDirections.size())) {
        StopRoutine(directionReplay);
        directionReplay = StartRoutine(MoveDirectionFromNetwork());
    }
}

// The striker: placement, flight and rest.

Routine StrikerControls::MoveSliderFromNetwork(bool reduceTime) {
    Log::Info("Is My Turn:{0}", board && board->IsMyTurn());
    if (auto* handler = strikerHandler.Get())
        handler->inShot = true;
    Log::Info("Moving slider from index: {0} to {1}", startIndex, strikerPositions.size());
    // The replay's own time within the running segment: what is left of a frame after one segment ends goes to
    // the next, so the striker moves once a frame at the sender's pace.
    Seconds t = 0;
    // A segment runs from sample k - 1 to sample k, so the first sample only gives a starting time
    // and the loop begins at 1 or later.
    for (auto k = static_cast<std::size_t>(std::max(startIndex, 1)); k < strikerPositions.size(); ++k) {
        Object* object = striker.Get();
        if (!object)
            break;
        movingSlider = true;
        // Samples at 12.0 and 12.1 give 0.1 s. The first segment of a flight would otherwise last
        // as long as the shooter aimed, because the sample before it is the placement.
        Seconds duration = reduceTime ? FLIGHT_FIRST_SEGMENT : strikerPositions[k].time - strikerPositions[k - 1].time;
        reduceTime = false;
        // Starts from where the striker stands, not from the previous sample, so it does not jump
        // if the two differ.
        Vec3 from = object->Position();
        bool applied = false;
        // Two samples with the same time give a duration of 0: the loop is skipped, nothing is
        // divided by zero, and the striker goes straight to the target.
        while (t < duration) {
            Vec3 target = strikerPositions[k].position;
            object->SetPosition(from + (target - from) * static_cast<float>(t / duration));
            if (!applied && glm::distance(object->Position(), target) < REPLAY_CONTACT_REACH) {
                applied = true;
                CheckCollision(k);
            }
            co_await NextFrame();
            // The striker or the samples may have gone during the frame, so both are checked again
            // before either is used.
            if (!striker || k >= strikerPositions.size())
                co_return;
            object = striker.Get();
            t += Time().Delta();
        }
        // If a frame brings t to 0.112 in a segment of 0.1, the next segment starts 0.012 in.
        t = std::max(0.0, t - duration);
        object->SetPosition(strikerPositions[k].position);
        // A contact is played once per sample: on coming within reach of the target or, failing
        // that, here at the segment's end.
        if (!applied)
            CheckCollision(k);
        if (strikerPositions[k].state == 4 && board)
            board->Match().CheckIfCanChangeTurn();
        // Moved on only once the sample is fully played, so a later run takes up the next one.
        startIndex = static_cast<int>(k) + 1;
        // Placed, then in flight: the aim comes between the two.
        if (k + 1 < strikerPositions.size() && strikerPositions[k + 1].state == 3 && strikerPositions[k].state == 2) {
            // Cleared before the aim starts, because the aim's replay resumes the striker at its
            // end only if this flag is down.
            movingSlider = false;
            StopRoutine(directionReplay);
            directionReplay = StartRoutine(MoveDirectionFromNetwork());
            co_return;
        }
    }
    movingSlider = false;
    Log::Info("Striker updated: new startIndex{0}, count: {1}", startIndex, strikerPositions.size());
}

void StrikerControls::CheckCollision(std::size_t k) {
    if (k >= strikerPositions.size() || !strikerPositions[k].collided)
        return;
    const std::string& touched = strikerPositions[k].colliderName;
    // The name is looked up among the pieces first; only a name that matches none is tested for a
    // pocket.
    if (CarromMenHandler* piece = board ? board->Piece(touched) : nullptr) {
        piece->StartRoutine(piece->StartPositionSimulation(true));
        Log::Info("Starting simulation for {0} from striker", touched);
        return;
    }
    if (touched.find("Holes") == std::string::npos) {
        Log::Info("striker collided but could not find {0}", touched);
        return;
    }
    // The striker falls once in a shot.
    if (strikerPocketed)
        return;
    strikerPocketed = true;
    if (auto* handler = strikerHandler.Get())
        handler->OnPot();
}

// The aim.

Routine StrikerControls::MoveDirectionFromNetwork() {
    for (auto k = static_cast<std::size_t>(std::max(directionIndex, 1)); k < strikerDirections.size(); ++k) {
        updatingDirection = true;
        // A copy, because samples arriving during the wait can move the queue's storage.
        const StrikerDirectionData sample = strikerDirections[k];
        RpcSetArrowDirection(sample.direction, sample.size, opponentInShot && sample.size == 0);
        // The sample is shown first and then held for its distance in time from the one before:
        // samples at 5.0 and 5.4 show the second at once and hold it 0.4 s.
        co_await Wait(sample.time - strikerDirections[k - 1].time);
        if (k >= strikerDirections.size())
            co_return;
        directionIndex = static_cast<int>(k) + 1;
    }
    updatingDirection = false;
    if (opponentInShot) {
        opponentInShot = false;
        // The release hands over to the flight; true shortens its first segment.
        StopRoutine(sliderReplay);
        sliderReplay = StartRoutine(MoveSliderFromNetwork(true));
        ShowArrow(false);
        if (auto* handler = strikerHandler.Get())
            handler->RemoveHalo();
        if (board)
            board->Match().OpponentReplayStarted();
    } else if (!movingSlider && !StrikerUpdated()) {
        // The player placed again after aiming: those samples play on.
        StopRoutine(sliderReplay);
        sliderReplay = StartRoutine(MoveSliderFromNetwork(false));
    }
}

void StrikerControls::RpcSetArrowDirection(Vec3 dir, float size, bool lastDirUpdate) {
    // Size 0 normally hides the arrow, but the last update of a shot still sets its direction.
    if (size > 0 || lastDirUpdate) {
        ShowArrow(true);
        if (auto* handler = strikerHandler.Get())
            handler->RemoveHalo();
        SetArrowDirection(dir, size, false);
    } else {
        ShowArrow(false);
        if (auto* handler = strikerHandler.Get())
            handler->SetStrikerPositionValid(true);
    }
}

} // namespace Vantoro::Carrom
