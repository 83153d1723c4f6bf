#pragma once

// What the legacy baking helper needs of a component (a scene component implements it): the
// root of what is to be baked and the result of the last bake.

namespace tolvan {

namespace engine {
class GameObject;
}

class IBakingComponent {
public:
    virtual ~IBakingComponent() = default;
    virtual engine::GameObject* UnbakedObjectsRoot() const = 0;
    virtual void SetUnbakedObjectsRoot(engine::GameObject* root) = 0;
    virtual engine::GameObject* BakedResult() const = 0;
    virtual void SetBakedResult(engine::GameObject* result) = 0;
};

}  // namespace tolvan
