#pragma once

// One of the four head-up-display corner menus. Its elements are created lazily and at
// different times, so the menu re-orders the children of its containers by the order table
// the window manager gives it.

#include <vector>

#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BaseUi.h"
#include "ui/hud/HudMenuUiItemOrderEntry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

class HUDMenuUi : public BaseUi {
public:
    // Four holders, four menus.
    static constexpr bool HeldByManyHolders = true;
    // Set in the template, by index.
    std::vector<engine::Handle<engine::Transform>> Containers;

    static void RegisterType();

    // Replaces the order table; sorts nothing.
    void SetButtonOrder(std::vector<HudMenuUiItemOrderEntry> entries) { buttonOrderEntries = std::move(entries); }
    void SortAllContainers();
    // Elements the table does not name keep their relative order and come first; the named
    // ones follow in table order. Without a table nothing happens.
    void SortContainer(int containerIndex);
    // The container of that index; null (logged) when the menu has none there.
    engine::Transform* Container(int containerIndex) const;

    template <typename T>
    T* CreateEntry(const engine::Template& prototype, int containerIndex) {
        engine::Transform* container = Container(containerIndex);
        UiManager* ui = Game::UI().Get();
        if (container == nullptr || ui == nullptr) return nullptr;
        return ui->CreateChild<T>(prototype, container);
    }

    // Draws the menu above its siblings; returns the index it had.
    int BringToFront();
    void Restore(int index);

private:
    bool hasButtonOrder() const { return !buttonOrderEntries.empty(); }
    std::vector<HudMenuUiItemOrderEntry> buttonOrderEntries;
};

}  // namespace tolvan
