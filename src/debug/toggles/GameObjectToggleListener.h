#pragma once

// Switches scene objects: one linked object, or every active object that carries a
// component type named in the scene. Turning off remembers what it hid, and turning on
// shows exactly that again, so a second "off" forgets the first one's objects.

#include <string>
#include <string_view>
#include <vector>

#include "debug/toggles/ToggleListener.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace engine {
class TypeInfo;
}

class GameObjectToggleListener : public ToggleListener {
public:
    enum class ToggleMode : int {
        ToggleLinkedObject = 0,
        ToggleByAttachedComponent = 1,
    };

    static void RegisterType();

    ToggleMode mode = ToggleMode::ToggleLinkedObject;
    engine::Handle<engine::GameObject> target;
    std::string componentName;
    std::string comment;
    std::vector<engine::Handle<engine::Component>> hiddenComponents;

    // The scene editor's view of the fields; nothing calls them while the game runs.
    bool IsInLinkedObjectMode() const { return mode == ToggleMode::ToggleLinkedObject; }
    bool IsInComponentMode() const { return mode == ToggleMode::ToggleByAttachedComponent; }

    // A component class by its full name, else by its plain name, among the types compiled
    // into the client; nullptr for any other name. A name from scene data never reaches code
    // the client does not know.
    static const engine::TypeInfo* GetType(std::string_view typeName);

    void OnToggled(engine::Toggle& change) override;

private:
    void ToggleByComponent(bool isOn);
};

}  // namespace tolvan
