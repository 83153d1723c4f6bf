#pragma once

// One discovered dish in the combo book: its picture, its name and what goes into it.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ComboDesc;

class ComboBookItem : public BaseUi {
public:
    static constexpr const char* IngredientSeparator = " + ";

    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> comboName;
    engine::Handle<TolvanText> comboDescription;

    // Registers "Tolvan.ComboBookItem" (once).
    static void RegisterType();

    void Setup(const ComboDesc& comboDesc);
};

}  // namespace tolvan
