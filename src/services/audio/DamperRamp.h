#pragma once

// A temporary damping while one sound plays: the damper fades down over `fade` seconds,
// holds, and fades back up so that it ends (factor 1) `total` seconds after the start. A
// sound shorter than two fades skips the fade down. `keepHolding`, when given, may end the
// hold early (the sound stopped). Real time since start-up.

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

class AudioDamper;

engine::Routine RunDamperRamp(engine::Handle<AudioDamper> damper, float total, float fade,
                              std::function<bool()> keepHolding = {});

}  // namespace tolvan
