#pragma once

// A shipped window test over the app's own design records (the bundles in content/), for the
// windows that buildings open from their records.

#include <memory>

#include "buildings/records/UiBuildingDesc.h"
#include "support/TestBundles.h"
#include "ui/ShippedWindowTest.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

class ShippedRecordsTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        FrontEnd::Create(std::make_shared<VisualDB>());
        AssetManager& assets = AssetManager::Instance();
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        TestBundles::AddSourceFolder(assets, TestBundles::AppSourceFolder());
    }
    void TearDown() override {
        ShippedWindowTest::TearDown();
        TestIsolation::ResetProcessState();
    }
    // The window of the building's record, told which desc it shows as the building would;
    // null (a failure) when the record or its window is missing.
    template <typename T>
    T* CreateBuildingWindow(int32_t buildingDescId) {
        const auto desc = FrontEnd::Instance()->DesignDB().GetById<UiBuildingDesc>(buildingDescId);
        EXPECT_NE(desc, nullptr);
        if (desc == nullptr) return nullptr;
        T* window = manager->CreateChild<T>(desc->WindowUiToShow);
        EXPECT_NE(window, nullptr);
        if (window != nullptr) window->SetOpeningBuilding(desc->UiDescId, {});
        return window;
    }
};

}  // namespace tolvan::testing
