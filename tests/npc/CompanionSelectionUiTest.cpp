// The companion selection window asks, it never changes the storage: accepting equips an
// owned companion or buys another one (substituting nothing when affordable), ending a name
// edit sends the name as typed, even unchanged, and a refused name shows the bubble. The
// preview is replaced with every selection, and the edit button comes back only after the
// frame that ended the edit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "npc/CompanionStorage.h"
#include "npc/companions/CompanionSelectionUi.h"
#include "npc/records/CompanionDesc.h"
#include "protocol/CompanionBuyRequestModule.h"
#include "protocol/CompanionEquipRequestModule.h"
#include "protocol/CompanionListResponse.h"
#include "protocol/CompanionRenameRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {
namespace {

// Drives a selection window through selecting, accepting and editing, and reads what it asks of
// the server from a recording sender, with no server behind it. SetUp fills the global companion
// storage with one owned and equipped companion, 70002, while 70003 stays unowned, so the same
// accept call can take both of its branches. Storage, own farmer and sender are global, so
// TearDown puts them back before the next case. Icons, bubble and preview root stay unset except
// in the cases that check them.
class CompanionSelectionUiTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recorder goes in before the window is created, so a request made at any point of the
        // window's life lands in it.
        ModuleSender::Install(&sender);
        window = engine::GameObject::Create("AnimalUI")->AddComponent<CompanionSelectionUi>();
        me = engine::GameObject::Create("Me")->AddComponent<FarmerView>();
        Game::Me() = engine::Handle<FarmerView>(me);
        dog = std::make_shared<CompanionDesc>();
        dog->id = 70002;
        cat = std::make_shared<CompanionDesc>();
        cat->id = 70003;
        protocol::CompanionListResponse list;
        list.equippedCompanion = 70002;
        list.companions.emplace_back(70002, "Rex");
        Game::CompanionStorage().Update(list);
    }
    void TearDown() override {
        // The empty list drops the owned companions, and the separate call with -1 leaves nothing
        // equipped whatever id the empty list carries.
        Game::CompanionStorage().Update(protocol::CompanionListResponse());
        Game::CompanionStorage().SetEquippedCompanionDescId(-1);
        Game::Me() = {};
        // The sender is a member of the fixture, so it has to be uninstalled before the fixture
        // goes, or the global sender would point at a dead object.
        ModuleSender::Uninstall(&sender);
        EngineTest::TearDown();
    }

    testing::RecordingModuleSender sender;
    CompanionSelectionUi* window = nullptr;
    FarmerView* me = nullptr;
    std::shared_ptr<CompanionDesc> dog;
    std::shared_ptr<CompanionDesc> cat;
};

// Ownership in the storage picks the request: 70002 is in the list from SetUp and is equipped,
// 70003 is not and is bought.
TEST_F(CompanionSelectionUiTest, AcceptingEquipsAnOwnedCompanionAndBuysAnother) {
    window->SelectCompanion(dog);
    window->OnSubmit();
    // The count is asserted, not just expected, because the next line indexes the first request
    // and an empty result would be read out of bounds.
    ASSERT_EQ(sender.Sent<protocol::CompanionEquipRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::CompanionEquipRequestModule>()[0]->descId, 70002);

    window->SelectCompanion(cat);
    window->OnSubmit();
    ASSERT_EQ(sender.Sent<protocol::CompanionBuyRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::CompanionBuyRequestModule>()[0]->descId, 70003);
    EXPECT_FALSE(sender.Sent<protocol::CompanionBuyRequestModule>()[0]->substituteWithRc) << "affordable";
    // The storage waits for the server's answer.
    EXPECT_FALSE(Game::CompanionStorage().Owns(70003));
    EXPECT_EQ(Game::CompanionStorage().EquippedCompanionDescId(), 70002);
}

// The selection is still made, so the missing farmer alone has to stop both the accept and the
// rename. The check looks at requests of every type at once.
TEST_F(CompanionSelectionUiTest, WithoutTheOwnFarmerNothingIsSent) {
    Game::Me() = {};
    window->SelectCompanion(dog);
    window->OnSubmit();
    window->OnEndEdit("Rex");
    EXPECT_TRUE(sender.sent.empty());
}

// "Rex" is already the stored name of 70002, so a window that compared the names before sending
// would fail here.
TEST_F(CompanionSelectionUiTest, EndingTheEditSendsTheNameEvenUnchanged) {
    window->SelectCompanion(dog);
    window->OnEdit();
    window->OnEndEdit("Rex");
    ASSERT_EQ(sender.Sent<protocol::CompanionRenameRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::CompanionRenameRequestModule>()[0]->name, "Rex");
    EXPECT_EQ(sender.Sent<protocol::CompanionRenameRequestModule>()[0]->descId, 70002);
}

TEST_F(CompanionSelectionUiTest, ARefusedNameShowsTheBubbleWithItsReason) {
    engine::GameObject* bubble = engine::GameObject::Create("InvalidNameBubble");
    // The bubble starts hidden, so finding it active afterwards proves that the refusal opened it.
    bubble->SetActive(false);
    auto* text = engine::GameObject::Create("InvalidNameText")->AddComponent<engine::Text>();
    window->invalidNameBubble = bubble;
    window->invalidNameBubbleText = text;
    window->HandleInvalidName(protocol::SetNameFailedResponseModule::Reason::TOO_SHORT);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FALSE(text->text().empty());
}

TEST_F(CompanionSelectionUiTest, EachSelectionReplacesThePreviewUnderItsRoot) {
    engine::GameObject* root = engine::GameObject::Create("CompanionRoot");
    window->companionRoot = root->transform();
    dog->Model = engine::Template::Parse(R"({"name": "DogModel", "components": []})");
    cat->Model = engine::Template::Parse(R"({"name": "CatModel", "components": []})");
    window->SelectCompanion(dog);
    // A handle turns empty once its object is destroyed, so it can still be tested after the
    // replacement, where a plain pointer would dangle.
    const engine::Handle<engine::GameObject> first(window->Preview());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), root->transform());
    EXPECT_EQ(first->layer(), CompanionSelectionUi::PreviewLayer);
    window->SelectCompanion(cat);
    // The old preview is checked only after a frame, so a destruction put off to the frame's end
    // has happened by then.
    Step();
    EXPECT_FALSE(first) << "the old preview is gone";
    ASSERT_NE(window->Preview(), nullptr);
    // The "(Clone)" suffix shows that the preview is an instance made from the record's template.
    EXPECT_EQ(window->Preview()->name(), "CatModel(Clone)");
    EXPECT_EQ(window->CurrentSelection()->id, 70003);
}

TEST_F(CompanionSelectionUiTest, EditingSwapsTheIconsAndTheEditButtonReturnsAFrameLater) {
    engine::GameObject* editIcon = engine::GameObject::Create("EditIcon");
    engine::GameObject* okIcon = engine::GameObject::Create("OkIcon");
    // The icons start in opposite states, as outside an edit, so each half of the swap is a
    // visible change in both directions.
    okIcon->SetActive(false);
    auto* edit = engine::GameObject::Create("EditButton")->AddComponent<TolvanButton>();
    window->editIcon = editIcon;
    window->okIcon = okIcon;
    window->editButton = edit;
    window->SelectCompanion(dog);
    window->OnEdit();
    EXPECT_FALSE(editIcon->activeSelf());
    EXPECT_TRUE(okIcon->activeSelf());
    EXPECT_FALSE(edit->interactable());
    window->OnEndEdit("Rex");
    EXPECT_TRUE(editIcon->activeSelf());
    EXPECT_FALSE(okIcon->activeSelf());
    EXPECT_FALSE(edit->interactable()) << "not within the frame that ended the edit";
    Step();
    EXPECT_TRUE(edit->interactable());
}

TEST_F(CompanionSelectionUiTest, AWindowWithoutMusicSaysSoAndStillWorks) {
    // The capture has to start before the second window is created, since the warning comes while
    // the component is being added. The fixture's own window was made too early to be caught.
    testing::LogCapture log;
    auto* other = engine::GameObject::Create("AnimalUI")->AddComponent<CompanionSelectionUi>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Custom music for CompanionSelectionUI is not set up"));
    other->SelectCompanion(dog);
    other->OnSubmit();
    EXPECT_EQ(sender.Sent<protocol::CompanionEquipRequestModule>().size(), 1u);
}

}  // namespace
}  // namespace tolvan
