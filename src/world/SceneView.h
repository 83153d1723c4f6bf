#pragma once

// The view of the object that stands for the current scene. It becomes `Game.GameLevel`
// when it wakes and sets the scene's controllers up when it spawns.

#include <cstdint>
#include <memory>

#include "world/ObjView.h"
#include "world/SceneGroupDesc.h"

namespace tolvan {

class SceneView : public ObjView {
public:
    using BaseView = ObjView;

    void Awake() override;

    // The spawn step of a scene: the camera and pointer-input controllers on this object
    // and a new navigation-mesh helper go to the registry.
    void SetUpScene();

    // Whether the current scene is a farm; only the farm and adventure views can say yes.
    virtual bool IsAnyFarm() const { return false; }
    // A farm that is not the player's own.
    virtual bool IsFriendsFarm() const { return false; }
    // The player's own farm (scene group 210001), where deep links may open windows.
    virtual bool IsMyScene() const;
    virtual bool IsAnyHouse() const { return false; }
    virtual bool IsAdventure() const { return false; }
    static constexpr int32_t OwnFarmSceneGroupId = 210001;

    std::shared_ptr<::tolvan::SceneGroupDesc> SceneGroupDesc_;
    // Server time (ms) at which the view woke; travel reports how long the scene lived.
    int64_t CreationServerTime = 0;
};

}  // namespace tolvan
