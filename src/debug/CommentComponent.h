#pragma once

// A note on a scene object for whoever inspects the scene, without behaviour: combined
// objects list the objects they were made from in it.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class CommentComponent : public engine::Component {
public:
    std::string CommentText;
};

}  // namespace tolvan
