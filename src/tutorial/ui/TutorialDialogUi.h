#pragma once

// The tutorial's speech box, one per screen position (top, bottom, right, left), each held
// by the window manager and shown and hidden by activation. A box set up to block input
// closes on the first click after its set-up and reports the quest's text-only condition.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

enum class DialogPositions : int32_t { Top = 0, Bottom = 1, Right = 2, Left = 3 };

class TutorialDialogUi : public BaseUi, public engine::IPointerClickHandler {
public:
    // Four holders, four boxes: the kind stays out of the window manager's type cache.
    static constexpr bool HeldByManyHolders = true;

    static void RegisterType();

    // The box of that position, made on first use; none (logged) for another value.
    static TutorialDialogUi* Get(DialogPositions position);
    // Deactivates the boxes of all four positions.
    static void HideAllExisting();

    void Setup(std::string_view messageText) { Setup(-1, messageText, false); }
    void Setup(int32_t questDescId, std::string_view messageText, bool blockInputForClose);
    // Only the first call after a set-up acts: the quest's condition is reported (when the
    // box has one) and the box goes.
    void Close();
    // A click on the box closes it only when its set-up blocked the input for that.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Handle<TolvanText> text;
    // An invisible catcher over the screen: it takes the input exactly while the box blocks it.
    engine::Handle<engine::Graphic> noGraphicTarget;
    int32_t questDescId = -1;
    bool blockInputForClose = false;
    bool hasCloseBeenTriggered = false;
};

}  // namespace tolvan
