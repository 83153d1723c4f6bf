/*
 * Registers the component and its text field once, with the field's own type registered first;
 * later calls do nothing.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/TextUi.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void TextUi::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<TextUi>("Tolvan.TextUi").Base<engine::Component>().Field("text", &TextUi::text);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
