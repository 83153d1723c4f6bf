#pragma once

// The root of a group of object spawners. An authoring component of the scene tool, which
// turns it into the plain records the scene descs carry; the running game never uses it.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class ObjectSpawnerGroup : public engine::Component {
public:
    std::string DummyCommentField;  // a designer's note
};

}  // namespace tolvan
