/*
 * Keeps the widget at a fixed share of the object's height, set on enabling and again on every
 * update, after the base class has run.
 */
#include "ui/bubbles/EnergyBubbleBehaviour.h"

#include "ui/bubbles/QuickNotifyBubbleBehaviour.h"

namespace tolvan {

void EnergyBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    if (OwnerObjView() != nullptr) PlaceAtRoot(QuickNotifyBubbleBehaviour::HeightShare * objectHeight);
}

void EnergyBubbleBehaviour::ExternalUpdate() {
    BubbleBehaviourBase::ExternalUpdate();
    PlaceAtRoot(QuickNotifyBubbleBehaviour::HeightShare * objectHeight);
}

}  // namespace tolvan
