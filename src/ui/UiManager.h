#pragma once

#include "engine/Component.h"

namespace tolvan {

// The window manager; `Game.UI` while it lives.
class UiManager : public engine::Component {
public:
    void Awake() override;
};

}  // namespace tolvan
