// The sidebar's move button: a tap says so on the event bus, and with no building held no
// move mode starts (a move needs the building that is moved).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/ui/BuildingMoveButtonUi.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/PopupTestSupport.h"

namespace tolvan {
namespace {

class BuildingMoveButtonUiTest : public testing::PopupTest {};

TEST_F(BuildingMoveButtonUiTest, ATapIsAnnouncedAndMovesNothingWithoutABuilding) {
    std::vector<std::string> pressed;
    auto listening = testing::TestIsolation::Listen<TolvanEvent::MenuButtonPressed>(
        [&pressed](const std::string& name) { pressed.push_back(name); });
    testing::LogCapture log;
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Move");
    object->SetActive(false);
    auto* tolvanButton = object->AddComponent<TolvanButton>();
    auto* move = object->AddComponent<BuildingMoveButtonUi>();
    move->button = engine::Handle<TolvanButton>(tolvanButton);
    object->SetActive(true);
    Tap(tolvanButton);
    EXPECT_EQ(pressed, std::vector<std::string>{"BuildingMove"});
    EXPECT_EQ(BuildingMover::Instance().objectBeingMoved, nullptr);
    EXPECT_EQ(PlacementHandler::Existing(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[BuildingMover] no building to move"));
    listening.Reset();
    engine::Object::Destroy(object);
    Step();
}

}  // namespace
}  // namespace tolvan
