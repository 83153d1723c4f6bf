// The room's name popup: it names the room it was set up with and asks the server to rename
// that room; without a room it sends nothing and says why.

#include <gtest/gtest.h>

#include <memory>

#include "avatars/ui/RoomNamePopupUi.h"
#include "core/ModuleSender.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "protocol/RoomRenameRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/scene/RoomView.h"

namespace tolvan {
namespace {

class RoomNamePopupUiTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ModuleSender::Install(&sender);
        popup = engine::GameObject::Create("RoomNamePopup")->AddComponent<RoomNamePopupUi>();
    }
    void TearDown() override {
        ModuleSender::Uninstall(&sender);
        EngineTest::TearDown();
    }

    tolvan::testing::RecordingModuleSender sender;
    tolvan::testing::LogCapture log;
    RoomNamePopupUi* popup = nullptr;
};

TEST_F(RoomNamePopupUiTest, TheRenameNamesTheRoomItWasSetUpWith) {
    auto* room = engine::GameObject::Create("Loft")->AddComponent<RoomView>();
    room->ObjectId = 3100002;
    popup->roomView = room;
    popup->SendConfirmRequestModule("Attic");
    const auto renames = sender.Sent<protocol::RoomRenameRequestModule>();
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0]->objId, 3100002);
    EXPECT_EQ(renames[0]->name, "Attic");
}

TEST_F(RoomNamePopupUiTest, WithoutARoomNothingIsSent) {
    popup->SendConfirmRequestModule("Attic");
    EXPECT_TRUE(sender.Sent<protocol::RoomRenameRequestModule>().empty());
    EXPECT_TRUE(log.AnyContains("Could not rename room because the roomView is null"));
    EXPECT_EQ(popup->GetName(), "");
}

}  // namespace
}  // namespace tolvan
