/*
 * Registers the client's own component and UI types in one call. A type is covered only if it has
 * its line here, so a new one must be added.
 */
#include "core/ClientTypes.h"

#include "core/Kickstart.h"
#include "core/LocaBehavior.h"
#include "core/LocaBehaviorRichText.h"
#include "core/util/DeviceSafeArea.h"
#include "core/util/GameObjectActivator.h"
#include "ui/BaseUi.h"
#include "ui/UiManager.h"

namespace tolvan {

void RegisterClientTypes() {
    Kickstart::RegisterType();
    LocaBehavior::RegisterType();
    LocaBehaviorRichText::RegisterType();
    GameObjectActivator::RegisterType();
    DeviceSafeArea::RegisterType();
    BaseUi::RegisterType();
    UiManager::RegisterType();
}

}  // namespace tolvan
