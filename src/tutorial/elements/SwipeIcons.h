#pragma once

// The icons the swipe demonstrations show: the thing a quest's first objective is about,
// and the icon of a given record.

#include <cstdint>

#include "engine/ui/Sprite.h"

namespace tolvan {

class QuestDesc;

namespace tutorial_elements {

// The icon of the desc the first objective names (logged stand-in when it has none).
engine::SpriteRef FirstObjectiveIcon(const QuestDesc& questDesc);
// The icon of the record of that id when it is one with an icon; none otherwise.
engine::SpriteRef IconOfDesc(int32_t descId);

}  // namespace tutorial_elements
}  // namespace tolvan
