#pragma once

// The tool-upgrade window of the blacksmith: the owned tools that have an upgrade path, and
// for the selected one what its next level costs, which objects it opens up and the button
// that asks for it (making up a missing cost in gems). The belt's tool list refreshes it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class Price;
class DesignDB;
class SpawnableObjectDesc;
class ToolDesc;
class ToolUpgradeItemUi;

class ToolUpgradeUi : public UiBuildingWindow {
public:
    static constexpr const char* UpgradeButtonUiElementPrefix = "ToolUpgradeUi.UpgradeButton";
    static constexpr int MaxHarvestablesToShow = 3;

    // Inactive children of the template, copied per entry.
    engine::Handle<ToolUpgradeItemUi> toolEntryTemplate;
    engine::Handle<engine::GameObject> harvestableEntryTemplate;
    engine::Handle<engine::GameObject> priceEntryTemplate;
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::Transform> toolList;
    engine::Handle<engine::GameObject> upgradePanel;
    engine::Handle<TolvanText> upgradeText;
    engine::Handle<engine::Transform> upgradePriceList;
    engine::Handle<engine::Transform> upgradeHarvestablesList;
    engine::Handle<engine::GameObject> upgradeLevelContainer;
    engine::Handle<TolvanText> upgradeLevel;
    engine::Handle<engine::Image> upgradeImage;
    engine::Handle<TolvanButton> upgradeButton;
    engine::Handle<engine::GameObject> levelLockedContainer;
    engine::Handle<TolvanText> levelLockedText;
    engine::Handle<engine::GameObject> upgradeContainer;
    int selectedToolIndex = 0;

    // Registers "Tolvan.ToolUpgradeUi" (once).
    static void RegisterType();

    void Open() override;
    void Close() override;
    void UpdateList();
    // Shows the tool's next level; returns the entry selected before when it was another.
    ToolUpgradeItemUi* OnToolSelect(int index, const std::shared_ptr<ToolDesc>& toolDesc,
                                    const std::shared_ptr<ToolDesc>& nextToolLevelDesc);
    void UpdateHarvestablesList(const ToolDesc& toolDesc, int maxHarvestablesToShow);
    // The records the level opens up: the first `max` listed ones it names, in design order,
    // then ordered by their sort key.
    static std::vector<std::shared_ptr<SpawnableObjectDesc>> ListedHarvestables(const ToolDesc& toolDesc, int max,
                                                                                DesignDB& db);
    // Whether a harvestable record is listed as a tool level's feature, and its sort key; the
    // harvesting feature installs it. Unset, or for records that are no harvestables, every
    // record is listed with key 0.
    static std::function<bool(const SpawnableObjectDesc& desc, int32_t& priority)>& HarvestableListing();
    void UpdateUpgradePrice(const Price& upgradePrice);
    void OnClickUpgradeButton(const std::shared_ptr<ToolDesc>& toolDesc, const std::shared_ptr<ToolDesc>& nextToolLevelDesc);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnOwnedToolsChanged() { UpdateList(); }
    // The list's i-th child, made from the template when there is none yet.
    static engine::GameObject* EntryAt(engine::Transform& list, int index, const engine::GameObject* entryTemplate);
    static void TrimEntries(engine::Transform& list, int keep);
};

}  // namespace tolvan
