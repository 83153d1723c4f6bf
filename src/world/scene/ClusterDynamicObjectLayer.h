#pragma once

// Marks an object layer of an authored cluster.

#include "engine/scene/Component.h"

namespace tolvan {

class ClusterDynamicObjectLayer : public engine::Component {};

}  // namespace tolvan
