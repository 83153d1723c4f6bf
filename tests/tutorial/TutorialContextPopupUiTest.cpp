// A context tutorial on the shipped popup: pages with back and next, page toggles from two
// pages on, the seen mark at its close, the close button of a repeat viewing only; and how a
// context tutorial is run by its record.

#include "tutorial/ui/TutorialContextPopupUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/SetDescProgressionRequestModule.h"
#include "quests/DescProgression.h"
#include "support/LogCapture.h"
#include "tutorial/ContextTutorialManager.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// Ids of the records that SetUp registers. The last test uses 378999 as an unknown id, so it must
// stay out of this list.
constexpr int ThreePages = 379001, OnePage = 379002, WithTemplate = 379003;

// Starts each test with nothing seen and the same three records, and finds the popups by searching
// under the window manager.
class TutorialContextPopupUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The progression is shared state that outlives a test. A seen mark left over would turn
        // the next first viewing into a repeat one, with its close button, so it is cleared both
        // here and in TearDown.
        Game::DescProgression() = DescProgression();
        Tutorial(ThreePages, 3);
        Tutorial(OnePage, 1);
        // This record has a page as well as a template, so when no popup opens for it, the
        // template has taken precedence; a lack of pages is not the reason.
        Tutorial(WithTemplate, 1)->tutorialAddonPrefab =
            engine::Template::Parse(R"({"name": "HarvestTutorialAddon", "components": []})");
    }
    void TearDown() override {
        Game::DescProgression() = DescProgression();
        ShippedWindowTest::TearDown();
    }
    // The page keys must match those built in Tutorial(), which count from 0. They cover three
    // pages; a longer tutorial needs more entries here.
    std::vector<StringPair> Texts() const override {
        return {{"buttons.continue", "Continue"}, {"buttons.finish", "Finish"}, {"buttons.back", "Back"},
                {"page.0.header", "First"},       {"page.0.message", "One"},    {"page.1.header", "Second"},
                {"page.1.message", "Two"},        {"page.2.header", "Third"},   {"page.2.message", "Three"}};
    }
    // Registers a record whose page i uses the keys "page.i.header" and "page.i.message". The
    // caller gets the registered record itself, which lets SetUp add a template to it afterwards.
    static std::shared_ptr<TutorialDataDesc> Tutorial(int id, int pages) {
        auto desc = std::make_shared<TutorialDataDesc>();
        desc->id = id;
        for (int i = 0; i < pages; ++i) {
            TutorialPageData page;
            page.headerLoca = "page." + std::to_string(i) + ".header";
            page.messageLoca = "page." + std::to_string(i) + ".message";
            desc->pages.push_back(page);
        }
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    static std::string Caption(TolvanButton* button) {
        return button->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    std::vector<TutorialContextPopupUi*> Popups() const {
        return manager->gameObject()->GetComponentsInChildren<TutorialContextPopupUi>(true);
    }
    // Runs one frame after the request, then takes the last popup found, which is the newest
    // because earlier ones stay in the hierarchy. Returns null when none was made, so callers
    // assert on it first.
    TutorialContextPopupUi* Show(int id) {
        ContextTutorialManager::ShowContextTutorialPopup(id);
        Step();
        const auto popups = Popups();
        return popups.empty() ? nullptr : popups.back();
    }
};

// Walks 0, 1, 0 with the buttons, jumps to 2 with a toggle and finishes there. Reaching the last
// page does not mark the tutorial as seen; pressing Finish on it does.
TEST_F(TutorialContextPopupUiTest, ThePagesGoBackAndForthAndTheLastOneFinishesAndIsRemembered) {
    TutorialContextPopupUi* popup = Show(ThreePages);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    ASSERT_EQ(popup->Toggles().size(), 3u);
    struct Expected {
        const char* header;
        const char* message;
        const char* next;
        bool back;
    };
    const Expected pages[] = {
        {"First", "One", "Continue", false}, {"Second", "Two", "Continue", true}, {"Third", "Three", "Finish", true}};
    // Compares everything the popup displays with the row of that page. The back button keeps its
    // caption on the first page and merely stops being interactable.
    auto check = [&](int index) {
        EXPECT_EQ(popup->CurrentPageIndex(), index);
        EXPECT_EQ(popup->header->HeaderText->text(), pages[index].header);
        EXPECT_EQ(popup->messageText->text(), pages[index].message);
        EXPECT_EQ(Caption(popup->nextButton.Get()), pages[index].next);
        EXPECT_EQ(Caption(popup->backButton.Get()), "Back");
        EXPECT_EQ(popup->backButton->IsInteractable(), pages[index].back);
        EXPECT_TRUE(popup->Toggles()[static_cast<std::size_t>(index)]->isOn()) << index;
    };
    check(0);
    Tap(popup->nextButton.Get());
    check(1);
    Tap(popup->backButton.Get());
    check(0);
    // A toggle goes straight from the first page to the third, without passing the second.
    popup->Toggles()[2]->SetIsOn(true);
    check(2);
    EXPECT_FALSE(Game::DescProgression().IsSeen(ThreePages));
    Tap(popup->nextButton.Get());
    EXPECT_FALSE(popup->IsShown);
    EXPECT_TRUE(Game::DescProgression().IsSeen(ThreePages));
    // Finishing must also send the mark over the connection. The last request alone is compared,
    // so earlier ones would not disturb the check.
    const auto sent = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->descIds, std::vector<int32_t>{ThreePages});
}

TEST_F(TutorialContextPopupUiTest, OnePageNeedsNoTogglesAndOnlyARepeatViewingOffersTheCloseButton) {
    for (const bool seenBefore : {false, true}) {
        // The mark is set explicitly, so the repeat round does not depend on the first round
        // having stored it. The first round leaves by Finish and the second by the close button,
        // which covers both ways out.
        if (seenBefore) Game::DescProgression().SetDesc(OnePage, 1);
        TutorialContextPopupUi* popup = Show(OnePage);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Toggles().empty());
        EXPECT_EQ(Caption(popup->nextButton.Get()), "Finish");
        EXPECT_EQ(popup->header->CloseButton->gameObject()->activeSelf(), seenBefore);
        if (seenBefore) {
            Tap(popup->header->CloseButton.Get());
        } else {
            Tap(popup->nextButton.Get());
        }
        EXPECT_FALSE(popup->IsShown);
        EXPECT_TRUE(Game::DescProgression().IsSeen(OnePage));
    }
}

// The first popup is still open when the second is requested for the same id; the two are neither
// merged nor reused.
TEST_F(TutorialContextPopupUiTest, EveryShowingIsANewPopup) {
    Show(OnePage);
    Show(OnePage);
    EXPECT_EQ(Popups().size(), 2u);
}

// The order matters: the template record runs while there is no popup yet, so an empty list is
// proof. After the one-page record the count is 1, and the unknown id must leave it there.
TEST_F(TutorialContextPopupUiTest, ARecordRunsItsTemplateOrElseItsPopupAndAnUnknownOneNothing) {
    EXPECT_TRUE(ContextTutorialManager::RunTutorialStep(WithTemplate));
    Step();
    // The instantiated copy carries the template's name with "(Clone)" appended, so the search
    // needs the suffix.
    EXPECT_NE(engine::GameObject::Find("HarvestTutorialAddon(Clone)"), nullptr);
    EXPECT_TRUE(Popups().empty()) << "a tutorial with a template has no popup";

    EXPECT_TRUE(ContextTutorialManager::RunTutorialStep(OnePage));
    Step();
    EXPECT_EQ(Popups().size(), 1u);

    testing::LogCapture log;
    EXPECT_FALSE(ContextTutorialManager::RunTutorialStep(378999));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "378999"));
    EXPECT_EQ(Popups().size(), 1u);
}

}  // namespace
}  // namespace tolvan
