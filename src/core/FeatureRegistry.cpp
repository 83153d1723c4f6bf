/*
 * Collects what each feature contributes and replays it on request. BeginFeature sets the name
 * that tags the Add calls up to EndFeature, and each kind of contribution goes to its own list in
 * call order. The type and view-handler lists run once behind a flag, and an entry added after
 * that run is called on the spot; window-holder bindings and scene hooks run again on each
 * request.
 */
#include "core/FeatureRegistry.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "protocol/ClassInfo.h"

namespace tolvan {

FeatureRegistry& FeatureRegistry::Instance() {
    static FeatureRegistry registry;
    return registry;
}

// A repeated name is logged but still appended, so Features then lists it twice.
void FeatureRegistry::BeginFeature(std::string_view name) {
    if (HasFeature(name)) {
        engine::Debug::LogError("FeatureRegistry: feature " + std::string(name) + " registered twice");
    }
    features.emplace_back(name);
    inFeature = true;
}

void FeatureRegistry::EndFeature() { inFeature = false; }

bool FeatureRegistry::HasFeature(std::string_view name) const {
    return std::find(features.begin(), features.end(), name) != features.end();
}

// BeginFeature appends before it sets inFeature, so back() has an element here. Outside a
// Begin/End pair the tag is an empty string.
std::string FeatureRegistry::CurrentFeature() const { return inFeature ? features.back() : std::string(); }

void FeatureRegistry::AddTypes(TypeRegistration registration) {
    if (registration == nullptr) return;
    if (typesRegistered) {
        // The types of a late feature still reach the engine, just not in table order.
        registration();
    }
    // Recorded even when it has just run, so TypeRegistrations still lists it; the flag keeps
    // RunTypeRegistrations from running it again.
    typeRegistrations.push_back({registration, CurrentFeature()});
}

void FeatureRegistry::AddViewHandlers(TypeRegistration registration) {
    if (registration == nullptr) return;
    if (viewHandlersRegistered) registration();
    viewHandlerRegistrations.push_back({registration, CurrentFeature()});
}

void FeatureRegistry::AddMessageHandler(const protocol::ClassInfo* info, MessageHandler handler) {
    if (info == nullptr || !handler) {
        engine::Debug::LogError("FeatureRegistry: a message handler without a class or a function");
        return;
    }
    // Classes are matched by the address of their ClassInfo, not by name.
    auto same = [info](const MessageHandlerEntry& entry) { return entry.Info == info; };
    if (auto found = std::find_if(messageHandlers.begin(), messageHandlers.end(), same);
        found != messageHandlers.end()) {
        engine::Debug::LogError("FeatureRegistry: " + CurrentFeature() + " adds a second handler for " + info->name +
                                "; the one of " + found->Feature + " is kept");
        return;
    }
    messageHandlers.push_back({info, std::move(handler), CurrentFeature()});
}

void FeatureRegistry::AddSceneHooks(SceneHooks hooks) { sceneHooks.push_back({std::move(hooks), CurrentFeature()}); }

void FeatureRegistry::AddWindowHolders(TypeRegistration registration) {
    if (registration != nullptr) windowHolders.push_back({registration, CurrentFeature()});
}

void FeatureRegistry::RunWindowHolderBindings() const {
    for (const TypeEntry& entry : windowHolders) entry.Register();
}

void FeatureRegistry::RunTypeRegistrations() {
    if (typesRegistered) return;
    // Set before the loop, so a registration that calls back into this method returns at once
    // instead of starting the list again.
    typesRegistered = true;
    for (const TypeEntry& entry : typeRegistrations) entry.Register();
}

void FeatureRegistry::RunViewHandlerRegistrations() {
    if (viewHandlersRegistered) return;
    viewHandlersRegistered = true;
    for (const TypeEntry& entry : viewHandlerRegistrations) entry.Register();
}

void FeatureRegistry::SceneLeft() const {
    for (const SceneHooksEntry& entry : sceneHooks) {
        // Hooks a feature left out are empty, and calling an empty std::function throws.
        if (entry.Hooks.SceneLeft) entry.Hooks.SceneLeft();
    }
}

void FeatureRegistry::SceneEntered() const {
    for (const SceneHooksEntry& entry : sceneHooks) {
        if (entry.Hooks.SceneEntered) entry.Hooks.SceneEntered();
    }
}

void FeatureRegistry::SceneSynced() const {
    for (const SceneHooksEntry& entry : sceneHooks) {
        if (entry.Hooks.SceneSynced) entry.Hooks.SceneSynced();
    }
}

void FeatureRegistry::Clear() {
    features.clear();
    inFeature = false;
    typeRegistrations.clear();
    windowHolders.clear();
    viewHandlerRegistrations.clear();
    messageHandlers.clear();
    sceneHooks.clear();
    // With this flag still set, the next AddTypes would run its function at once. Types the engine
    // already received are not withdrawn.
    typesRegistered = false;
    viewHandlersRegistered = false;
}

}  // namespace tolvan
