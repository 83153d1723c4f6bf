/*
 * Shows a tutorial record page by page and records it as seen when the popup closes.
 * ShowForTutorialData creates the popup, sets it up from the design data and opens it only if the
 * record exists. Setup stores the record, builds the page toggles and shows the first page; from
 * then on the buttons and toggles all lead to ShowPage, which keeps currentPageIndex, the page
 * content, the captions and the active toggle in step. Close is the one place that writes the
 * progression.
 */
#include "tutorial/ui/TutorialContextPopupUi.h"

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ToggleGroup.h"
#include "quests/DescProgression.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// The progression value that Close stores under the tutorial's id.
constexpr int Seen = 1;

// Does nothing when the button or its text is absent, so a template may leave out either.
void SetCaption(TolvanButton* button, const std::string& text) {
    if (button == nullptr) return;
    if (engine::Text* caption = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        caption->SetText(text);
}

}  // namespace

void TutorialContextPopupUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<TutorialContextPopupUi>("Tolvan.TutorialContextPopupUi")
            .Base<BasePopup>()
            .Field("messageText", &TutorialContextPopupUi::messageText)
            .Field("tutorialImage", &TutorialContextPopupUi::tutorialImage)
            .Field("nextButton", &TutorialContextPopupUi::nextButton)
            .Field("backButton", &TutorialContextPopupUi::backButton)
            .Field("header", &TutorialContextPopupUi::header)
            .Field("paginationTransform", &TutorialContextPopupUi::paginationTransform)
            .FieldWith("pageTogglePrefab",
                       [](TutorialContextPopupUi& popup, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(popup.pageTogglePrefab, json, context);
                       });
        return true;
    }();
    (void)registered;
}

TutorialContextPopupUi* TutorialContextPopupUi::ShowForTutorialData(int32_t tutorialDataDescId) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("TutorialContextPopupUi: there is no window manager to show the tutorial in");
        return nullptr;
    }
    auto* popup = ui->CreateChild<TutorialContextPopupUi>(UiManager::ElementTemplate<TutorialContextPopupUi>());
    if (popup == nullptr) return nullptr;
    // A popup whose record is missing is destroyed before Open, so the player does not see an
    // empty one.
    if (!popup->Setup(tutorialDataDescId)) {
        engine::Object::Destroy(popup->gameObject());
        return nullptr;
    }
    popup->Open();
    return popup;
}

void TutorialContextPopupUi::OnCreate() {
    BasePopup::OnCreate();
    // The listeners hold a handle instead of a bare this pointer, so a press that arrives after
    // the popup is destroyed does nothing.
    const engine::Handle<TutorialContextPopupUi> self(this);
    if (header && header->CloseButton)
        header->CloseButton->AddListener(Delegate<>([self] {
            if (self) self->Close();
        }));
    if (nextButton)
        nextButton->AddListener(Delegate<>([self] {
            if (self) self->OnNextButtonPress();
        }));
    if (backButton)
        backButton->AddListener(Delegate<>([self] {
            if (self) self->OnBackButtonPress();
        }));
}

bool TutorialContextPopupUi::Setup(int32_t tutorialDataDescId) {
    DesignDB* designDb = GetDesignDb();
    std::shared_ptr<TutorialDataDesc> desc =
        designDb != nullptr ? designDb->GetById<TutorialDataDesc>(tutorialDataDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("TutorialContextPopupUi: there is no tutorial data {}", tutorialDataDescId);
        return false;
    }
    Setup(std::move(desc));
    return true;
}

// The record must not be null, as its id is read for the close button. The toggles have to exist
// before ShowPage(0), which switches the first of them on.
void TutorialContextPopupUi::Setup(std::shared_ptr<const TutorialDataDesc> desc) {
    tutorialDataDesc = std::move(desc);
    SetupPagination();
    ShowPage(0);
    // A first viewing is read to its end; a repeat one may be left at once.
    if (header && header->CloseButton)
        header->CloseButton->gameObject()->SetActive(Game::DescProgression().IsSeen(tutorialDataDesc->id));
}

// The size is turned into a signed int so that PageCount() - 1 gives -1 for an empty record; an
// unsigned size would wrap to a huge number and the last-page tests would fail.
int TutorialContextPopupUi::PageCount() const {
    return tutorialDataDesc != nullptr ? static_cast<int>(tutorialDataDesc->pages.size()) : 0;
}

// Old toggles are destroyed first, so a second set-up does not add to them. A record with fewer
// than two pages gets none.
void TutorialContextPopupUi::SetupPagination() {
    for (auto& toggle : toggles) {
        if (toggle) engine::Object::Destroy(toggle->gameObject());
    }
    toggles.clear();
    const int count = PageCount();
    engine::Transform* parent = paginationTransform.Get();
    UiManager* ui = Game::UI().Get();
    if (count < 2 || parent == nullptr || ui == nullptr) return;
    auto* group = parent->gameObject()->GetComponent<engine::ToggleGroup>();
    for (int page = 0; page < count; ++page) {
        auto* toggle = ui->CreateChild<engine::Toggle>(pageTogglePrefab, parent);
        if (toggle == nullptr) continue;
        if (group != nullptr) toggle->SetGroup(group);
        // The listener also fires when a toggle goes off and when ShowPage itself switches one on.
        // The isOn test drops the first case and the index test the second, so only a toggle
        // chosen by the player turns the page.
        toggle->onValueChanged.AddListener([self = engine::Handle<TutorialContextPopupUi>(this), page](bool isOn) {
            if (self && isOn && self->currentPageIndex != page) self->ShowPage(page);
        });
        toggles.emplace_back(toggle);
    }
}

void TutorialContextPopupUi::ShowPage(int index) {
    // Stored before SetIsOn below: the toggle's listener compares its page with this index, and an
    // old value would make it call ShowPage again.
    currentPageIndex = index;
    const int count = PageCount();
    // An index out of range leaves the header, message and picture as they were, while the buttons
    // are still updated.
    if (index >= 0 && index < count) {
        const TutorialPageData& page = tutorialDataDesc->pages[static_cast<std::size_t>(index)];
        if (header && header->HeaderText) header->HeaderText->SetText(Loca::GetExternal(page.headerLoca));
        if (messageText) messageText->SetText(Loca::GetExternal(page.messageLoca));
        if (tutorialImage) tutorialImage->SetSprite(page.image);
    }
    if (backButton) backButton->SetInteractable(index > 0);
    // With three pages, indexes 0 and 1 offer to continue and index 2 to finish. A record with one
    // page or none offers to finish at once, which matches OnNextButtonPress closing there.
    SetCaption(nextButton.Get(), Loca::GetExternal(index < count - 1 ? locaKeyContinue : locaKeyFinish));
    SetCaption(backButton.Get(), Loca::GetExternal(locaKeyBack));
    if (index >= 0 && index < static_cast<int>(toggles.size()) && toggles[static_cast<std::size_t>(index)])
        toggles[static_cast<std::size_t>(index)]->SetIsOn(true);
}

void TutorialContextPopupUi::OnNextButtonPress() {
    if (currentPageIndex < PageCount() - 1) {
        ShowPage(currentPageIndex + 1);
        return;
    }
    Close();
}

void TutorialContextPopupUi::OnBackButtonPress() {
    if (currentPageIndex > 0) ShowPage(currentPageIndex - 1);
}

// Reached from the header's button and from next on the last page, so both mark the tutorial seen.
// A popup closed before its set-up has no record and stores nothing.
void TutorialContextPopupUi::Close() {
    BasePopup::Close();
    if (tutorialDataDesc != nullptr) Game::DescProgression().SetDesc(tutorialDataDesc->id, Seen);
}

}  // namespace tolvan
