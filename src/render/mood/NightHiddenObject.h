#pragma once

// Keeps its object fully visible whatever fades it: the day-night part of the shown mood is
// always day, so nothing a night would hide may disappear.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class AlphaControl;

class NightHiddenObject : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    void Update() override;

    engine::Handle<AlphaControl> alphaControl;
};

}  // namespace tolvan
