#pragma once
// Runs a routine on a host object of its own that survives scene changes and destroys itself when the routine
// ends, so the routine outlives the component that started it. A caller can end it early by destroying the host.

#include "engine/Object.h"

namespace Vantoro {

class CoroutinerInstance : public Component {
public:
    void Wake() override;
    RoutineHandle ProcessWork(Routine iterationResult);

private:
    Routine DestroyWhenDone(Routine iterationResult);
};

class Coroutiner {
public:
    // Hosts are named "0", "1", "2" ... for the whole life of the app.
    static Object& StartCoroutine(Routine iterationResult);

private:
    static inline int test = 0;
};

} // namespace Vantoro
