/*
 * Registers the text component with engine::Text as its base, and looks up a localization key to
 * pass the resulting string to SetText.
 */
#include "ui/kernel/TolvanText.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void TolvanText::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TolvanText>("Tolvan.TolvanText").Base<engine::Text>();
        return true;
    }();
    (void)registered;
}

void TolvanText::SetLocalizedText(std::string_view key) { SetText(LocalizableString::Get(key)); }

}  // namespace tolvan
