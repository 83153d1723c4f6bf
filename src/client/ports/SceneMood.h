#pragma once

// The scene's mood on the level mood controller.

#include "world/views/ISceneMood.h"

namespace tolvan {

class SceneMood final : public ISceneMood {
public:
    void CreateForScene() override;
};

}  // namespace tolvan
