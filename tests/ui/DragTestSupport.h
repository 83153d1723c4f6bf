/*
 * Prepares the process-wide services the drag menu depends on and gives tests short ways to fill
 * the menu. SetUp registers the client types, makes sure a front end exists, points the asset
 * manager at the app's source folder and adds a window manager to the canvas. A test then calls
 * OpenTools, or runs Setup followed by ShowDraggables itself, and passes drags to Handler. The
 * front end is kept from one test to the next, so a test that changes its VisualDB has to restore
 * it.
 */
#pragma once

// The drag menu and the drag handler from the templates the app ships, on a screen-space
// canvas with a window manager and an event system, so tests can drive them with touches.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/UiTestSupport.h"
#include "production/Fertilize.h"
#include "support/TestBundles.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableToolSlotUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

class DragTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterClientTypes();
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        UiCatalogue::SetTemplateSource({});
        AssetManager& assets = AssetManager::Instance();
        // Bundles left from an earlier test are dropped first, so that templates come from the
        // source folder added below.
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        TestBundles::AddSourceFolder(assets, TestBundles::AppSourceFolder());
        manager = canvasObject->AddComponent<UiManager>();
        Game::Fertilize().Update(3);
        Step();
    }
    void TearDown() override {
        AssetManager::Instance().ClearBundles();
        UiTest::TearDown();
    }

    static const UiPrefabsMisc& Misc() { return *FrontEnd::Instance()->VisualDB().UiPrefabsGeneral()->MiscElements; }

    static std::vector<std::shared_ptr<const ToolDesc>> Tools(int count) {
        std::vector<std::shared_ptr<const ToolDesc>> tools;
        for (int i = 0; i < count; ++i) {
            auto tool = std::make_shared<ToolDesc>();
            tool->id = 700 + i;
            tools.push_back(tool);
        }
        return tools;
    }

    DragMenuUi* OpenTools(int count, const std::string& key = "harvesting", bool closeAutomatically = true) {
        DragMenuUi* menu = DragMenuUi::GetInstance();
        // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded
        // here and null is returned. Callers that go on to use the menu check for it.
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) return nullptr;
        menu->Setup(key, nullptr, closeAutomatically);
        menu->ShowDraggables<DraggableToolSlotUi>(Tools(count), Misc().DragMenuToolUi.Template);
        // Two frames pass before the menu is handed back, so callers read widths and scroll
        // positions after the layout has run.
        Step();
        Step();
        return menu;
    }

    static DragAndDropHandler& Handler() { return *DragAndDropHandler::Instance(); }

    UiManager* manager = nullptr;
};

}  // namespace tolvan::testing
