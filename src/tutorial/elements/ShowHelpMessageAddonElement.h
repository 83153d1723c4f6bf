#pragma once

// A tutorial step that shows a localized help text in the tutorial dialog at one edge of the
// screen; the dialog goes away when the tutorial ends.

#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/ui/TutorialDialogUi.h"

namespace tolvan {

struct FrameDelayedAction;

class ShowHelpMessageAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Reset() override;

    std::string messageText;
    DialogPositions dialogPosition = DialogPositions::Bottom;
    std::string DummyCommentField;
    std::string messageTextLocaKey;

private:
    engine::Handle<TutorialDialogUi> usedDialogUi;
    std::shared_ptr<FrameDelayedAction> pendingShow;
};

}  // namespace tolvan
