/*
 * Turns references and inline JSON into animation clips and controllers. The two asset types
 * describe their JSON fields to the type registry, and the loaders make sure of that registration
 * before they ask the asset manager for a record. Clips come back ready to use; a controller asset
 * comes back as data, and its ControllerFor then combines it with whatever the animator is
 * running. Failures end as a null result, with the error logged or put on the field being read.
 */
#include "world/assets/AnimationAssets.h"

#include "engine/animation/ClipReader.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

// The static makes registration happen once, so every load can call this first without cost or
// double entries.
void AnimationClipAsset::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnimationClipAsset>("Tolvan.AnimationClipAsset")
            .FieldWith("Clip", [](AnimationClipAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                asset.Clip = engine::ReadClip(json, "AnimationClipAsset");
                // The error marks the field but the asset still exists with a null clip, which is
                // why the loaders test `Clip` as well as the asset.
                if (asset.Clip == nullptr) context.Error("expected a clip object");
            });
        return true;
    }();
    (void)registered;
}

void AnimatorControllerAsset::RegisterType() {
    static const bool registered = [] {
        // Inline only: a controller asset that pointed at another could make a loop.
        engine::TypeRegistry::Register<AnimatorControllerAsset>("Tolvan.AnimatorControllerAsset")
            .FieldWith("Controller",
                       [](AnimatorControllerAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                           // This field and "Base" both fill the member `Base`, so if a record has
                           // both, the one read later wins. Null is an error here but is accepted
                           // for "Base", where it means that the overrides bring no state machine
                           // of their own.
                           if (!json.is_object()) return context.Error("expected a controller object");
                           asset.Base = engine::AnimatorController::FromJson(json);
                       })
            .FieldWith("Base",
                       [](AnimatorControllerAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                           if (json.is_null()) return;
                           if (!json.is_object()) return context.Error("expected a controller object");
                           asset.Base = engine::AnimatorController::FromJson(json);
                       })
            .FieldWith("Overrides",
                       [](AnimatorControllerAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                           if (!json.is_object()) return context.Error("expected placeholder names with clips");
                           for (const auto& [placeholder, clipJson] : json.items()) {
                               engine::AnimationClipRef clip = engine::ReadClip(clipJson, "AnimatorControllerAsset");
                               // A bad clip is reported and left out; the loop goes on, so the
                               // other overrides are still taken.
                               if (clip == nullptr) context.Error("the override of '" + placeholder + "' is no clip");
                               else asset.Overrides[placeholder] = std::move(clip);
                           }
                       });
        return true;
    }();
    (void)registered;
}

std::shared_ptr<engine::RuntimeAnimatorController> AnimatorControllerAsset::ControllerFor(
    const std::shared_ptr<engine::RuntimeAnimatorController>& current) const {
    // Without overrides the asset is a plain state machine and `current` plays no part; the result
    // is null if `Base` is not set either.
    if (Overrides.empty()) return Base;
    std::shared_ptr<engine::RuntimeAnimatorController> base = Base;
    if (base == nullptr) {
        // Overrides replace those already running instead of stacking on them. If the animator
        // runs machine S with overrides A, the base taken here is S, so the result is S with this
        // asset's set and nothing of A is left. A null `current` passes through the cast and ends
        // in the null return below.
        const auto* running = dynamic_cast<const engine::AnimatorOverrideController*>(current.get());
        base = running != nullptr ? running->runtimeAnimatorController() : current;
    }
    if (base == nullptr) return nullptr;
    // A new controller is made on each call, so neither the shared asset nor the running
    // controller is changed.
    auto controller = std::make_shared<engine::AnimatorOverrideController>(base);
    for (const auto& [placeholder, clip] : Overrides) controller->Set(placeholder, clip);
    return controller;
}

engine::AnimationClipRef AnimationAssets::LoadClip(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    AnimationClipAsset::RegisterType();
    const auto asset = AssetManager::Instance().GetByPath<AnimationClipAsset>(ref.bundle, ref.path);
    // A missing asset and an asset whose clip failed to read are treated alike, so callers have
    // just null to check.
    if (asset == nullptr || asset->Clip == nullptr) {
        engine::Debug::LogErrorFormat("The clip {}:{} did not load", ref.bundle, ref.path);
        return nullptr;
    }
    return asset->Clip;
}

std::shared_ptr<AnimatorControllerAsset> AnimationAssets::LoadController(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    AnimatorControllerAsset::RegisterType();
    auto asset = AssetManager::Instance().GetByPath<AnimatorControllerAsset>(ref.bundle, ref.path);
    if (asset == nullptr) engine::Debug::LogErrorFormat("The animator controller {}:{} did not load", ref.bundle, ref.path);
    return asset;
}

void AnimationAssets::ReadClipField(engine::AnimationClipRef& into, const nlohmann::json& json,
                                    engine::ReadContext& context) {
    // Cleared first, so that each early return below leaves the field without a clip, even if it
    // held one before.
    into = nullptr;
    if (json.is_null()) return;
    if (!json.is_object()) return context.Error("expected a clip object or a reference to a clip asset");
    if (!json.contains("$ref")) {
        // Kept in a named string because ReadClip is handed a bare character pointer, which must
        // stay valid during the call.
        const std::string owner = context.Where();
        into = engine::ReadClip(json, owner.c_str());
        return;
    }
    engine::AssetRef ref;
    // A malformed "$ref" makes the JSON library throw; caught here, it becomes an error of this
    // one field instead of ending the whole read.
    try {
        ref = json.get<engine::AssetRef>();
    } catch (const nlohmann::json::exception& error) {
        return context.Error(std::string("expected a reference to a clip asset: ") + error.what());
    }
    AnimationClipAsset::RegisterType();
    const auto asset = AssetManager::Instance().GetByPath<AnimationClipAsset>(ref.bundle, ref.path);
    if (asset == nullptr || asset->Clip == nullptr)
        return context.Error("the clip asset " + ref.bundle + ":" + ref.path + " did not load");
    into = asset->Clip;
}

}  // namespace tolvan
