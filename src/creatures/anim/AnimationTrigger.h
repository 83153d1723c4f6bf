#pragma once

// Lets an animation event set a trigger by name: "trigger" on the first animator of this
// object or below, "child/path;trigger" on the first animator at or below that descendant.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tolvan {

class AnimationTrigger : public engine::Component {
public:
    void SetTrigger(const std::string& objectTriggerName);
};

}  // namespace tolvan
