#pragma once

// Switches a list of scene objects on and off. Scene data binds Activate and Deactivate
// to UI or animation events; no code calls them.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class GameObjectActivator : public engine::Component {
public:
    // A note for the scene's author.
    std::string comment;
    // Entries may be empty or destroyed; those are skipped.
    std::vector<engine::Handle<engine::GameObject>> gameObjects;

    void Activate();
    void Deactivate();

    // Registers "Tolvan.GameObjectActivator" with its fields and the two methods, so
    // templates can carry it and events can name the methods. Runs once.
    static void RegisterType();

private:
    void SetAllActive(bool active);
};

}  // namespace tolvan
