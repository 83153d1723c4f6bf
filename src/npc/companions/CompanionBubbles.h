#pragma once

// The one bubble a companion shows at a time (its reaction, its attention emote or its gift):
// a new one takes the place of the one before.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class BubbleUi;
class ObjView;

class CompanionBubbles {
public:
    // The pink of a companion's reaction text.
    static constexpr engine::Color ReactionColor{1.0f, 0.25882354f, 0.79607844f, 1.0f};

    // The localized reaction text in its colour.
    static void ShowReaction(ObjView& view, engine::Handle<BubbleUi>& current, const std::string& textKey);
    static void ShowEmote(ObjView& view, engine::Handle<BubbleUi>& current, int32_t emoteDescId);
    // The gift icon of the visual configuration.
    static void ShowGift(ObjView& view, engine::Handle<BubbleUi>& current);
    // The bubble goes away as bubbles do (a short fade), then is destroyed.
    static void Despawn(engine::Handle<BubbleUi>& current);
    static void Destroy(engine::Handle<BubbleUi>& current);
};

}  // namespace tolvan
