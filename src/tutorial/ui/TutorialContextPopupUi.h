#pragma once

// The paged popup of a context tutorial: header, message and picture per page, page
// toggles from two pages on, back and next (the last page's next finishes). Closing marks
// the tutorial seen; the header's close button is offered only on a repeat viewing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class TutorialDataDesc;

class TutorialContextPopupUi : public BasePopup {
public:
    static constexpr const char* locaKeyContinue = "buttons.continue";
    static constexpr const char* locaKeyFinish = "buttons.finish";
    static constexpr const char* locaKeyBack = "buttons.back";

    // Registers "Tolvan.TutorialContextPopupUi" (once).
    static void RegisterType();
    // Creates a new popup from the tutorial templates, sets it up and opens it.
    static TutorialContextPopupUi* ShowForTutorialData(int32_t tutorialDataDescId);

    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Image> tutorialImage;
    engine::Handle<TolvanButton> nextButton;
    engine::Handle<TolvanButton> backButton;
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::Transform> paginationTransform;
    engine::Template pageTogglePrefab;

    // False (logged) when the design data has no such record.
    bool Setup(int32_t tutorialDataDescId);
    void Setup(std::shared_ptr<const TutorialDataDesc> desc);
    void ShowPage(int index);
    void OnNextButtonPress();
    void OnBackButtonPress();
    void SetupPagination();
    void Close() override;

    int CurrentPageIndex() const { return currentPageIndex; }
    const std::vector<engine::Handle<engine::Toggle>>& Toggles() const { return toggles; }

protected:
    void OnCreate() override;

private:
    int PageCount() const;

    std::shared_ptr<const TutorialDataDesc> tutorialDataDesc;
    std::vector<engine::Handle<engine::Toggle>> toggles;
    int currentPageIndex = 0;
};

}  // namespace tolvan
