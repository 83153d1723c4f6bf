#pragma once

// The scene's views as the object-view registry and the game's level hold them.

#include "net/ISceneViews.h"

namespace tolvan {

class LiveSceneViews final : public ISceneViews {
public:
    void SceneSyncCompleted() override;
    bool IsFriendsFarm() const override;
};

}  // namespace tolvan
