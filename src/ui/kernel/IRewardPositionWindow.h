#pragma once

// A window that shows reward slots; flying rewards start from its slots' anchors.

namespace tolvan::engine {
class Transform;
}

namespace tolvan {

class IRewardPositionWindow {
public:
    virtual ~IRewardPositionWindow() = default;
    virtual engine::Transform* GetRewardStartAnchor(int index) = 0;
    virtual bool IsRewardSourceActive(int index) = 0;
    virtual void OnRewardSpawn() = 0;
};

}  // namespace tolvan
