/*
 * Registers the build menu's tab component with its fields; the tab holds data and widget handles,
 * and its behaviour is wired up by the menu that copies it.
 */
#include "buildings/ui/BuildingMenuTab.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

void BuildingMenuTab::RegisterType() {
    // Runs once, on the first call; the base and widget types go first because the fields refer to
    // them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<BuildingMenuTab>("Tolvan.BuildingMenuTab")
            .Base<BaseUi>()
            .Field("Icon", &BuildingMenuTab::Icon)
            .Field("HeaderText", &BuildingMenuTab::HeaderText)
            .Field("TabIndex", &BuildingMenuTab::TabIndex)
            .Field("Notification", &BuildingMenuTab::Notification)
            .Field("button", &BuildingMenuTab::button);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
