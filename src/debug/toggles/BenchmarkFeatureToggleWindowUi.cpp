/*
 * Wires two buttons to one method: the close button calls Minimize(true), the icon
 * Minimize(false). Awake does the wiring once, and from then on the window and its icon are shown
 * in turn.
 */
#include "debug/toggles/BenchmarkFeatureToggleWindowUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

void BenchmarkFeatureToggleWindowUi::RegisterType() {
    using B = BenchmarkFeatureToggleWindowUi;
    engine::TypeRegistry::Register<B>("Tolvan.BenchmarkFeatureToggleWindowUi")
        .Base<engine::Component>()
        .Field("closeButton", &B::closeButton)
        .Field("minimizedIconButton", &B::minimizedIconButton)
        .Field("windowRoot", &B::windowRoot);
}

void BenchmarkFeatureToggleWindowUi::Awake() {
    // Only the icon is hidden at the start; the window root stays as the scene has it.
    if (TolvanButton* icon = minimizedIconButton.Get()) icon->gameObject()->SetActive(false);
    // The buttons hold a handle instead of a bare pointer, so a click after this component is gone
    // does nothing.
    const engine::Handle<BenchmarkFeatureToggleWindowUi> self(this);
    const auto minimize = [self](bool doMinimize) {
        return Delegate<>([self, doMinimize] {
            if (BenchmarkFeatureToggleWindowUi* window = self.Get()) window->Minimize(doMinimize);
        });
    };
    if (TolvanButton* close = closeButton.Get()) close->AddListener(minimize(true));
    if (TolvanButton* icon = minimizedIconButton.Get()) icon->AddListener(minimize(false));
}

// Sets opposite states: true turns the root off and the icon on. A reference left empty is skipped
// and the other still switches.
void BenchmarkFeatureToggleWindowUi::Minimize(bool doMinimize) {
    if (engine::GameObject* root = windowRoot.Get()) root->SetActive(!doMinimize);
    if (TolvanButton* icon = minimizedIconButton.Get()) icon->gameObject()->SetActive(doMinimize);
}

}  // namespace tolvan
