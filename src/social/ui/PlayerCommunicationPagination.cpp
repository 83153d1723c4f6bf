/*
 * Keeps one mark per player in a container and colours the mark of the player shown. Setup
 * connects the two buttons, while Set can be called whenever the number of players or the
 * selection changes: it adds or removes marks to match and recolours the rest. The marks are not
 * stored anywhere else; every child of the container counts as one.
 */
#include "social/ui/PlayerCommunicationPagination.h"

#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace tolvan {

void PlayerCommunicationPagination::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationPagination>("Tolvan.PlayerCommunicationPagination")
            .Field("notchContainer", &PlayerCommunicationPagination::notchContainer)
            .Field("notchPrototype", &PlayerCommunicationPagination::notchPrototype)
            .Field("notchUnselectedColor", &PlayerCommunicationPagination::notchUnselectedColor)
            .Field("notchSelectedColor", &PlayerCommunicationPagination::notchSelectedColor)
            .Field("nextPlayerBtn", &PlayerCommunicationPagination::nextPlayerBtn)
            .Field("prevPlayerBtn", &PlayerCommunicationPagination::prevPlayerBtn);
        return true;
    }();
    (void)registered;
}

void PlayerCommunicationPagination::Setup(std::function<void()> prevPlayerAction,
                                          std::function<void()> nextPlayerAction) {
    if (TolvanButton* prev = prevPlayerBtn.Get()) {
        // Without this a second Setup would add to the first, and one press would run both
        // actions.
        prev->RemoveAllListeners();
        prev->AddListener(std::move(prevPlayerAction));
    }
    if (TolvanButton* next = nextPlayerBtn.Get()) {
        next->RemoveAllListeners();
        next->AddListener(std::move(nextPlayerAction));
    }
}

void PlayerCommunicationPagination::Set(int playersInScene, int selectedIndex) {
    engine::Transform* container = notchContainer.Get();
    const engine::GameObject* prototype = notchPrototype.Get();
    if (container != nullptr && prototype != nullptr) {
        // With three marks and five players, two are added. The break matters: a failed copy
        // leaves the child count unchanged, and the loop would never end.
        while (container->childCount() < playersInScene) {
            if (engine::GameObject* notch = engine::Object::Instantiate(prototype, container)) {
                notch->SetActive(true);
            } else {
                break;
            }
        }
    }
    // Backwards, so that destroying a surplus mark leaves the indices before it alone.
    for (int i = container != nullptr ? container->childCount() - 1 : -1; i >= 0; --i) {
        // With three marks and two players, index 2 is destroyed, then 1 and 0 are coloured. A
        // selectedIndex outside the range leaves all marks in the unselected colour.
        engine::GameObject* notch = container->GetChild(i)->gameObject();
        if (i >= playersInScene) {
            engine::Object::DestroyImmediate(notch);
            continue;
        }
        if (auto* image = notch->GetComponent<engine::Image>())
            image->SetColor(i == selectedIndex ? notchSelectedColor : notchUnselectedColor);
    }
    // Hides the component's own object, buttons included, for no player or a single one; the marks
    // have still been brought up to date.
    gameObject()->SetActive(playersInScene > 1);
}

}  // namespace tolvan
