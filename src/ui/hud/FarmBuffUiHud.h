#pragma once

// The head-up display's row of the farm's running buffs: one icon per buff, each telling
// its name and effect when held. The row is rebuilt when the scene has synced and when the
// server sends the buffs; a buff that runs out in between keeps its icon until then.

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class FarmBuffUiHud : public BaseUi {
public:
    static void RegisterType();

    engine::Handle<engine::RectTransform> root;
    engine::Template iconTemplate;

    void Awake() override;
    void OnDestroy() override;
    void UpdateVisibility();
    // The icons made so far, shown or not; reused by the next rebuild.
    const std::vector<engine::Handle<engine::Image>>& CachedIcons() const { return cachedIcons; }

private:
    engine::Image* IconAt(std::size_t index);

    std::vector<engine::Handle<engine::Image>> cachedIcons;
};

}  // namespace tolvan
