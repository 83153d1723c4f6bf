/*
 * Shows a localized help text in the tutorial dialog at a chosen screen position, one frame after
 * the step starts. The delayed call hides every existing dialog, fetches the one for the position
 * and fills it; its handle is kept so that deactivation can hide that same dialog. Deactivation
 * and Reset both cancel a call that has not run yet.
 */
#include "tutorial/elements/ShowHelpMessageAddonElement.h"

#include "core/loca/Loca.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"

namespace tolvan {

using namespace tutorial_elements;

void ShowHelpMessageAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<ShowHelpMessageAddonElement>("Tolvan.ShowHelpMessageAddonElement")
            .Base<TutorialAddonElement>()
            .Field("messageText", &ShowHelpMessageAddonElement::messageText)
            .Field("dialogPosition", &ShowHelpMessageAddonElement::dialogPosition)
            .Field("DummyCommentField", &ShowHelpMessageAddonElement::DummyCommentField)
            .Field("messageTextLocaKey", &ShowHelpMessageAddonElement::messageTextLocaKey);
        return true;
    }();
    (void)registered;
}

void ShowHelpMessageAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // A frame later, so that a dialog the previous step hid in this frame is not shown
    // and hidden again in one go.
    pendingShow = AfterFrames(*this, 1, [this] {
        // The action is running now, so the pointer is dropped and a later Cancel finds nothing
        // pending.
        pendingShow.reset();
        // Done before Setup, since hiding afterwards would also take away the new message.
        TutorialDialogUi::HideAllExisting();
        TutorialDialogUi* dialog = TutorialDialogUi::Get(dialogPosition);
        // A null dialog gives an empty handle, which deactivation checks before hiding anything.
        usedDialogUi = engine::Handle<TutorialDialogUi>(dialog);
        if (dialog != nullptr) dialog->Setup(Loca::GetExternal(messageTextLocaKey));
    });
}

void ShowHelpMessageAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // A step that ends within its first frame would otherwise still open its dialog, after the
        // code that hides it has run.
        Cancel(pendingShow);
        if (usedDialogUi) usedDialogUi->gameObject()->SetActive(false);
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

void ShowHelpMessageAddonElement::Reset() {
    Cancel(pendingShow);
    // Hides all tutorial dialogs, not just the one this step used, and does so even if the element
    // is inactive.
    TutorialDialogUi::HideAllExisting();
    usedDialogUi = {};
    ResetInternal();
}

}  // namespace tolvan
