#pragma once

// An emote over an actor: shown for the emote's duration, then it disappears. While the
// object's bubble state is Emote, the icon shows the emote the actor plays now and returns
// to what it showed before once the state ends.

#include <cstdint>
#include <optional>

#include "engine/ui/Sprite.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "world/views/ObjView.h"

namespace tolvan {

class EmoticonBubbleBehaviour : public BubbleBehaviourBase {
public:
    explicit EmoticonBubbleBehaviour(int32_t emoteDescId);

    void ExternalOnEnable() override;
    void ExternalUpdate() override;
    void ApplyBubbleState();

    float EmoteDuration() const { return emoteDuration; }

private:
    float emoteDuration = 0.0f;
    std::optional<BubbleState> oldBubbleState;
    engine::SpriteRef originalIcon;
};

}  // namespace tolvan
