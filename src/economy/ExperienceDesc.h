#pragma once

#include "world/IconDesc.h"

namespace tolvan {

// An experience table: the player's, friendship or reputation.
class ExperienceDesc : public IconDesc {};

}  // namespace tolvan
