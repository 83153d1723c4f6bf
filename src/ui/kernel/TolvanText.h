#pragma once

// The game's text component: the toolkit's rich text with localized texts.

#include <string_view>

#include "engine/ui/Text.h"

namespace tolvan {

class TolvanText : public engine::Text {
public:
    // Registers "Tolvan.TolvanText" (once).
    static void RegisterType();

    // Shows the localized text of the key (with the global placeholder values).
    void SetLocalizedText(std::string_view key);
};

}  // namespace tolvan
