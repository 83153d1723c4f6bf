/*
 * Registers both holder types in one call, WithPanel before the ButtonPanel that names it as base,
 * and TolvanButton ahead of both because a field refers to it.
 */
#include "ui/widgets/WithPanel.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void WithPanel::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<WithPanel>("Tolvan.WithPanel")
            .Base<engine::Component>()
            .Field("panel", &WithPanel::panel);
        engine::TypeRegistry::Register<ButtonPanel>("Tolvan.ButtonPanel")
            .Base<WithPanel>()
            .Field("button", &ButtonPanel::button);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
