#pragma once

// One resource of a building's next tier in the upgrade window: owned against required,
// a use button while it can be paid from stock, a premium offer while it cannot, and a
// check mark once the server has it as paid. It refreshes on every storage change and
// every building-upgrade answer.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/IconTextUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

namespace protocol {
class BuildingUpgradeResponseModule;
}

class BuildingUpgradeElementUi : public BaseUiElement {
public:
    engine::Handle<TolvanButton> useItemsButton;
    engine::Handle<ButtonBuy> useGemsButton;
    engine::Handle<IconTextUi> iconText;
    engine::Handle<TolvanButton> iconButton;
    engine::Handle<TolvanButton> helperButton;
    engine::Handle<TolvanText> amountText;
    engine::Handle<engine::GameObject> checkmark;
    int32_t objId = 0;
    DescAmount descAmount;
    bool isDone = false;
    int32_t replacementCost = 0;

    // Registers "Tolvan.BuildingUpgradeElementUi" (once).
    static void RegisterType();

    void Setup(int32_t objId_, const DescAmount& descAmount_, bool isDone_);
    // With an upgrade answer for this row's building the paid mark follows it; then the buttons,
    // icon and amounts follow what the player owns.
    void UpdateState(const protocol::BuildingUpgradeResponseModule* data);
    void SendMessage();
    void AskForSubstitution();
    void ShowWhereToGet();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnStorageDataChanged() { UpdateState(nullptr); }
    void OnBuildingUpgrade(const protocol::BuildingUpgradeResponseModule& data) { UpdateState(&data); }
};

}  // namespace tolvan
