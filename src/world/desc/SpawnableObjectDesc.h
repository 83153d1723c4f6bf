#pragma once

// The record of an object that the server places in a scene: the model the view factory
// instantiates, the radius used for approach and interaction, and how close the farmer
// comes.

#include <optional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan::engine {
class GameObject;
}
namespace tolvan::protocol {
class ObjectSpawnModule;
}

namespace tolvan {

class SpawnableObjectDesc : public ObjDesc {
public:
    // Registers the class ("Tolvan.SpawnableObjectDesc") with the type registry.
    static void RegisterType();

    // The object's radius for approach and interaction.
    float radius = 0.0f;
    // The visible model; none for objects that have no look of their own.
    engine::Template Model;
    // Shown instead of a picture made from the model.
    engine::SpriteRef OverrideIcon;
    float InteractionKeepDistance = 0.3f;
    // The view class (its registered name, "Tolvan.EmptyView") of objects of this record.
    // Record classes with a view of their own answer ViewType themselves; this serves the
    // records whose objects show as a plain spawnable or interactive object.
    std::string viewType;

    std::string ViewType() const override { return viewType; }

    float SqrRadius() const { return radius * radius; }

    // The radius of the main model (its RadiusOverride, else half its largest horizontal
    // extent), measured once; 0 without a model, with "Spawnable Model null. FixMe!" unless
    // a missing model is valid for the record.
    virtual float GetRadius() const;
    // Null when there is none.
    virtual const engine::Template* GetMainModel() const { return Model.empty() ? nullptr : &Model; }
    // A freshly made model chosen from the spawn (a variant), which the factory uses as it
    // is; none in the base.
    virtual engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& /*state*/) const { return nullptr; }
    virtual bool IsNullModelValid() const { return false; }

private:
    mutable std::optional<float> measuredRadius;
};

}  // namespace tolvan
