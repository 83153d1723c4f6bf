#pragma once

// A text part that other components write into.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class TextUi : public engine::Component {
public:
    engine::Handle<TolvanText> text;

    // Registers "Tolvan.TextUi" (once).
    static void RegisterType();

    void SetText(const std::string& newText) {
        if (text) text->SetText(newText);
    }
};

}  // namespace tolvan
