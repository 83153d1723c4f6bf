#pragma once

// A message with any number of added buttons (red, blue or green). Each button is a copy
// of the matching template button, made in the buttons container; a tap runs its action
// (if any) and then closes the popup.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class NotificationPopup : public BasePopup {
public:
    enum class ButtonType : int {
        TextButtonRed = 0,
        TextButtonBlue = 1,
        TextButtonGreen = 2,
    };

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> greenButton;
    engine::Handle<TolvanButton> blueButton;
    engine::Handle<TolvanButton> redButton;
    engine::Handle<engine::Transform> buttonsContainer;
    engine::Handle<IconTextUi> iconTextUi;
    engine::Handle<engine::Transform> itemsContainer;

    // Registers "Tolvan.NotificationPopup" (once).
    static void RegisterType();

    // Header and body from the keys; removes the earlier buttons and item rows; shows the
    // close button.
    void Setup(std::string_view headerMessage, std::string_view bodyMessage);
    // Null (with an error) for a type outside the three. A click runs the action, then
    // closes the popup, unless the action set the popup up anew (a follow-up question).
    TolvanButton* SetupNewButton(ButtonType buttonType, std::string_view buttonMessage,
                                 std::function<void()> onClickAction = {});
    // A row with the desc's icon and amount, coloured by whether the player owns that much.
    void SetupNewItem(const DescAmount& descAmount);
    void ShowCloseButton(bool show);

protected:
    void OnCreate() override;

private:
    void ClearContainer(const engine::Handle<engine::Transform>& container);

    // Counts Setup calls, so a button knows whether the popup still shows its question.
    int setupCount = 0;
};

}  // namespace tolvan
