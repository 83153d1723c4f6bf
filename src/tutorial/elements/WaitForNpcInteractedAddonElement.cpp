/*
 * Adds one desc id to the list of world objects the lock manager restricts use to, then listens
 * for NPC interactions until one matches that id. The subscription and the list entry are taken
 * together and given back together in Unsubscribe. The subscribed flag records whether they are
 * still held, so finishing and a later deactivation do not release them twice.
 */
#include "tutorial/elements/WaitForNpcInteractedAddonElement.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void WaitForNpcInteractedAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForNpcInteractedAddonElement>("Tolvan.WaitForNpcInteractedAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &WaitForNpcInteractedAddonElement::npcDescId);
        return true;
    }();
    (void)registered;
}

void WaitForNpcInteractedAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().WorldLockToDescId.push_back(npcDescId);
    interactWithNpc = EventSubscription::Listen<TolvanEvent::InteractWithNpc>(
        Game::EventBus(), [this](const ObjView* const* npc) { OnNpcInteracted(npc); });
    subscribed = true;
}

void WaitForNpcInteractedAddonElement::OnNpcInteracted(const ObjView* const* npc) {
    // A null event argument, a null view and a view that is not an NPC all end up as null here.
    // They are logged and the step goes on waiting.
    const NpcView* npcView = npc != nullptr ? dynamic_cast<const NpcView*>(*npc) : nullptr;
    if (npcView == nullptr) {
        engine::Debug::LogError("WaitForNpcInteractedAddonElement OnNpcInteracted(): Interaction ", this);
        return;
    }
    // Talking to an NPC of another desc changes nothing: the lock and the subscription stay.
    if (npcView->DescId() != npcDescId) return;
    // Releases this step's lock entry before advancing, so it does not carry over into what
    // follows.
    Unsubscribe();
    interacted = true;
    Advance(*this);
}

void WaitForNpcInteractedAddonElement::Unsubscribe() {
    interactWithNpc.Reset();
    std::vector<int32_t>& locked = Locks().WorldLockToDescId;
    // Removes one matching entry only, since the list may hold the same id for someone else: {7,
    // 7} becomes {7}. An id that is already gone is tolerated.
    if (const auto it = std::find(locked.begin(), locked.end(), npcDescId); it != locked.end()) locked.erase(it);
    subscribed = false;
}

void WaitForNpcInteractedAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // After a successful interaction the flag is already false; a second release could take away
    // another holder's equal entry.
    if (subscribed) Unsubscribe();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
