#pragma once

// The movement component of NPC models: an actor's local movement with nothing of its own.

#include "avatars/ActorMovementBehaviour.h"

namespace tolvan {

class NpcMovementBehaviour : public ActorMovementBehaviour {};

}  // namespace tolvan
