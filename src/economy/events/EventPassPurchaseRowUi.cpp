/*
 * Writes one reward line of the purchase window and colours it by kind. The name comes from
 * EventPassUi and the kind from RunningEvent's type order, so this row keeps no classification of
 * its own.
 */
#include "economy/events/EventPassPurchaseRowUi.h"

#include "economy/RunningEvent.h"
#include "economy/events/EventPassUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

void EventPassPurchaseRowUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<EventPassPurchaseRowUi>("Tolvan.EventPassPurchaseRowUi")
            .Base<BaseUi>()
            .Field("text", &EventPassPurchaseRowUi::text)
            .Field("rewardColorCustomizations", &EventPassPurchaseRowUi::rewardColorCustomizations)
            .Field("rewardColorBuildings", &EventPassPurchaseRowUi::rewardColorBuildings)
            .Field("rewardColorCurrencies", &EventPassPurchaseRowUi::rewardColorCurrencies)
            .Field("rewardColorOthers", &EventPassPurchaseRowUi::rewardColorOthers);
        return true;
    }();
    (void)registered;
}

void EventPassPurchaseRowUi::Setup(const ObjDesc& objDesc, int32_t amount) {
    // Both the name and the colour go to this one label, so without it there is nothing to do.
    if (!text) return;
    text->SetText(EventPassUi::RewardName(DescAmount(objDesc.id, amount)));
    // The order value doubles as the kind: -3, -2 and -1 choose the first three colours and other
    // values fall to rewardColorOthers. These cases must change together with the values
    // OrderOnType returns.
    switch (RunningEvent::OrderOnType({DescAmount(objDesc.id, amount), true})) {
        case -3: text->SetColor(rewardColorCustomizations); break;
        case -2: text->SetColor(rewardColorBuildings); break;
        case -1: text->SetColor(rewardColorCurrencies); break;
        default: text->SetColor(rewardColorOthers); break;
    }
}

}  // namespace tolvan
