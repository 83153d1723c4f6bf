/*
 * Registers the common base type of the settings tabs, after its own base type, so that concrete
 * tabs can name it as theirs.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/settings/SettingsTabContentUi.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SettingsTabContentUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<SettingsTabContentUi>("Tolvan.SettingsTabContentUi").Base<BaseUiElement>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
