#pragma once

// Animation data that records point at with {"$ref": {"bundle": …, "path": …}} instead of
// carrying it: a clip, and an animator controller. A controller asset is either a whole state
// machine ("Controller") or a set of clip overrides ("Overrides", placeholder clip name →
// clip) over a base state machine ("Base"); an override set without a base goes over the
// base of the controller that the animated object already runs, which is how a character
// keeps its state machine and only changes its clips with a tool.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class AnimationClipAsset {
public:
    engine::AnimationClipRef Clip;

    static void RegisterType();
};

class AnimatorControllerAsset {
public:
    std::shared_ptr<engine::AnimatorController> Base;
    std::map<std::string, engine::AnimationClipRef, std::less<>> Overrides;

    static void RegisterType();

    // The controller to run on an animator whose controller now is `current`: the whole
    // state machine; or the overrides over `Base`, else over the base of `current`. None
    // when there is nothing to run them over.
    std::shared_ptr<engine::RuntimeAnimatorController> ControllerFor(
        const std::shared_ptr<engine::RuntimeAnimatorController>& current) const;
};

class AnimationAssets {
public:
    // The clip or controller a reference names, through the asset manager; none for an
    // empty reference, and none with the error logged when it does not load.
    static engine::AnimationClipRef LoadClip(const engine::AssetRef& ref);
    static std::shared_ptr<AnimatorControllerAsset> LoadController(const engine::AssetRef& ref);
    // Reads a clip field of a record: null (no clip), an inline clip, or a reference to a
    // clip asset. Anything else, or a reference that does not load, is an error of the
    // field, which is left without a clip.
    static void ReadClipField(engine::AnimationClipRef& into, const nlohmann::json& json, engine::ReadContext& context);
};

// The reader of a record's clip member for TypeBuilder::FieldWith.
template <typename T>
auto ClipField(engine::AnimationClipRef T::*member) {
    return [member](T& record, const nlohmann::json& value, engine::ReadContext& context) {
        AnimationAssets::ReadClipField(record.*member, value, context);
    };
}

}  // namespace tolvan
