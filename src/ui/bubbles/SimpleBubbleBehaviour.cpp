/*
 * Shows the bubble, if there is one, as soon as the behaviour is enabled.
 */
#include "ui/bubbles/SimpleBubbleBehaviour.h"

#include "ui/bubbles/BubbleUi.h"

namespace tolvan {

void SimpleBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    if (BubbleUi* bubble = Bubble()) bubble->Show();
}

}  // namespace tolvan
