#pragma once

// The cooking station's book of discovered dishes, sorted by name, with how many of the
// station's dishes have been found. It is rebuilt only when that number changes.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "minigames/ui/ComboBookItem.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ComboBook : public BaseUiElement {
public:
    static constexpr const char* LocaHeaderKey = "combo.minigames.combobook.cooking.header";
    static constexpr const char* LocaDiscoveriesKey = "combo.minigames.combobook.cooking.discovered";
    static constexpr const char* LocaDiscoveriesAmountKey = "amount";
    static constexpr const char* LocaDiscoveriesTotalAmountKey = "totalamount";
    static constexpr const char* LocaEmptyKey = "combo.minigames.combobook.cooking.empty";

    engine::Handle<PopupHeader> popupHeader;
    engine::Handle<TolvanText> discoveredCombos;
    engine::Template comboItemPrefab;
    engine::Handle<engine::RectTransform> itemsParent;
    engine::Handle<TolvanText> bookEmptyText;
    int currentKnownCombosAmount = -1;

    // Registers "Tolvan.ComboBook" (once).
    static void RegisterType();

    void Setup(std::span<const int32_t> knownComboDescIds, int32_t validComboDescListDescId);
    // The entries of the last rebuild, in the book's order.
    const std::vector<engine::Handle<ComboBookItem>>& Items() const { return items; }

protected:
    void OnCreate() override;

private:
    std::vector<engine::Handle<ComboBookItem>> items;
};

}  // namespace tolvan
