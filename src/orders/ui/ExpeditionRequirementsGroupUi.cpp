/*
 * Registers the crate layout with its single list field, after the crate widget type that the list
 * refers to, so a layout template can name its crates.
 */
#include "orders/ui/ExpeditionRequirementsGroupUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/ui/CrateEntryUi.h"

namespace tolvan {

void ExpeditionRequirementsGroupUi::RegisterType() {
    static const bool registered = [] {
        CrateEntryUi::RegisterType();
        engine::TypeRegistry::Register<ExpeditionRequirementsGroupUi>("Tolvan.ExpeditionRequirementsGroupUi")
            .Base<engine::Component>()
            .Field("Requirements", &ExpeditionRequirementsGroupUi::Requirements);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
