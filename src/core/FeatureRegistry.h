#pragma once

// What each feature folder adds to the client, gathered in one place so that no central
// file grows with each feature. Every feature has one `Register<Feature>(FeatureRegistry&)`
// beside its code; the client's feature table (client/Features.cpp) calls them once, in
// table order, before anything else runs. The registry then hands each contribution to
// the part of the client that uses it:
//
// - type registrations (design records, views, UI components, template containers) run
//   once, before the first scene is built, in the order they were added;
// - object-view handler registrations (each view class's message handlers, the routes of
//   spawn and remove messages to the view factory) run once, when the front end builds the
//   table of object-view message handlers, in the order they were added, so a view class's
//   base registers before it when its feature comes first;
// - system-message handlers reach the dispatcher when the front end builds the handler
//   table (net's SystemMessageHandlers), one per message class;
// - window holders (how the window catalogue's holders of a feature's element types create
//   them) are bound each time the client asks for them, in table order; a binding replaces an
//   earlier one of the same holder, so binding twice changes nothing;
// - scene hooks are called on every scene change: left (before the old scene's views go),
//   entered (the new scene is loaded) and synced (the server's scene data arrived), in
//   table order.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ModuleHandler.h"
#include "protocol/IModule.h"

namespace tolvan {

// What a feature does when the scene changes. A feature names only the steps it needs
// ({.SceneLeft = ...}); the others stay empty.
struct SceneHooks {
    std::function<void()> SceneLeft = {};
    std::function<void()> SceneEntered = {};
    std::function<void()> SceneSynced = {};
};

class FeatureRegistry {
public:
    using TypeRegistration = void (*)();
    using MessageHandler = ModuleHandler;

    struct MessageHandlerEntry {
        const protocol::ClassInfo* Info = nullptr;
        MessageHandler Handle;
        std::string Feature;
    };
    struct TypeEntry {
        TypeRegistration Register = nullptr;
        std::string Feature;
    };
    struct SceneHooksEntry {
        SceneHooks Hooks;
        std::string Feature;
    };

    // The one registry of the process.
    static FeatureRegistry& Instance();

    // Called by the feature table around each feature's Register, so that every
    // contribution names the feature it came from (log lines, tests).
    void BeginFeature(std::string_view name);
    void EndFeature();
    const std::vector<std::string>& Features() const { return features; }
    bool HasFeature(std::string_view name) const;

    // Registers types with the engine's type registry; runs from RunTypeRegistrations.
    void AddTypes(TypeRegistration registration);

    // Registers view classes' message handlers in the object-view handler table, or points
    // the dispatcher's object-view routes at their handlers; the front end runs these
    // through RunViewHandlerRegistrations.
    void AddViewHandlers(TypeRegistration registration);

    // One handler per message class; a second one for the same class is a logged error
    // and the first is kept.
    template <class TModule, class Handler>
    void AddMessageHandler(Handler handler) {
        AddMessageHandler(&TModule::kInfo, ModuleHandler::Of<TModule>(std::move(handler)));
    }
    void AddMessageHandler(const protocol::ClassInfo* info, MessageHandler handler);

    void AddSceneHooks(SceneHooks hooks);

    // Binds the window catalogue's holders of a feature's element types.
    void AddWindowHolders(TypeRegistration registration);
    // Runs every window-holder binding, each time it is called.
    void RunWindowHolderBindings() const;

    // Runs every type registration once; later calls do nothing.
    void RunTypeRegistrations();
    bool TypesRegistered() const { return typesRegistered; }

    // Runs every view-handler registration once; later calls do nothing.
    void RunViewHandlerRegistrations();

    const std::vector<MessageHandlerEntry>& MessageHandlers() const { return messageHandlers; }
    const std::vector<TypeEntry>& TypeRegistrations() const { return typeRegistrations; }
    const std::vector<TypeEntry>& ViewHandlerRegistrations() const { return viewHandlerRegistrations; }

    // The scene lifecycle, in table order.
    void SceneLeft() const;
    void SceneEntered() const;
    void SceneSynced() const;

    // Forgets every contribution, for tests that build a registry of their own features.
    void Clear();

private:
    std::string CurrentFeature() const;

    std::vector<std::string> features;
    bool inFeature = false;
    std::vector<TypeEntry> typeRegistrations;
    std::vector<TypeEntry> windowHolders;
    std::vector<TypeEntry> viewHandlerRegistrations;
    std::vector<MessageHandlerEntry> messageHandlers;
    std::vector<SceneHooksEntry> sceneHooks;
    bool typesRegistered = false;
    bool viewHandlersRegistered = false;
};

// One row of the client's feature table.
struct FeatureEntry {
    const char* Name;
    void (*Register)(FeatureRegistry& registry);
};

}  // namespace tolvan
