#pragma once

// The sign on a farm that shows its owner's name; a name change of the own farmer shows on
// the next frame, once the farm's owner record holds it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace tolvan::protocol {
class SetNameSuccessResponseModule;
}

namespace tolvan {

class FarmNameSign : public engine::Component {
public:
    engine::Handle<engine::Text> NameText;

    static void RegisterType();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Writes the current scene's farm owner into the text; any other scene leaves it as it is.
    void ShowOwnerName();

private:
    void OnNameSetValid(const protocol::SetNameSuccessResponseModule&);
    void ShowOwnerNameNextFrame();
};

}  // namespace tolvan
