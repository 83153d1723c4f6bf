#pragma once

// A window manager with the windows the app ships (the visual database), a recording
// connection, a recording analytics tracker and the browser stand-in, for tests of the
// shipped windows.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/ModuleSender.h"
#include "engine/EngineTestSupport.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "platform/SystemBrowser.h"
#include "protocol/IModule.h"
#include "services/analytics/Tracking.h"
#include "support/TestBundles.h"
#include "support/LocaTables.h"
#include "support/RecordingModuleSender.h"
#include "support/RecordingTracker.h"
#include "support/TestIsolation.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"

namespace tolvan::testing {

class ShippedWindowTest : public engine::testing::EngineTest {
protected:
    static inline const std::filesystem::path ShippedContent =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

    // The front end and the rest of the process-wide state the suite set up go with it.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }

    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        UseEnglishTable(Texts());
        RegisterClientTypes();
        engine::Resources::SetContentRoot(ShippedContent);
        UiManager::BindFeatureWindowHolders();
        testing::TestBundles::UseAppVisualDatabase();
        Game::LockManager() = LockManager();
        auto ownBrowser = std::make_unique<platform::ScriptedSystemBrowser>();
        browser = ownBrowser.get();
        platform::SystemBrowser::Use(std::move(ownBrowser));
        tracker = std::make_shared<RecordingTracker>();
        Tracking::Reset();
        Tracking::Initialize(tracker);
        ModuleSender::Install(&sender);
        engine::GameObject* root = engine::GameObject::CreateWithRectTransform("UI");
        engine::GameObject* container = engine::GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        manager->dynamicElements = container;
        // Server time starts well past the first tap's spacing.
        Step(2.0);
    }
    void TearDown() override {
        ModuleSender::Uninstall(&sender);
        Tracking::Reset();
        platform::SystemBrowser::Use(nullptr);
        Game::LockManager() = LockManager();
        EngineTest::TearDown();
        testing::TestBundles::ReleaseAppVisualDatabase();
        engine::Resources::SetContentRoot({});
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }

    virtual std::vector<StringPair> Texts() const { return {}; }

    // A press and release over the button, after the button's tap spacing.
    void Tap(TolvanButton* button) {
        ASSERT_NE(button, nullptr);
        Step(1.1);
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    template <typename T>
    static T* At(engine::Component* root, std::string_view path) {
        engine::Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }

    // One text parameter of each event of that name the tracker received.
    std::vector<std::string> EventParams(const std::string& name, const std::string& param) const {
        std::vector<std::string> values;
        for (const AnalyticsEvent& event : tracker->events) {
            if (event.name != name) continue;
            const auto* value = event.Find(param);
            const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
            values.push_back(text != nullptr ? *text : "<none>");
        }
        return values;
    }

    UiManager* manager = nullptr;
    platform::ScriptedSystemBrowser* browser = nullptr;
    std::shared_ptr<RecordingTracker> tracker;
    RecordingModuleSender sender;
};

}  // namespace tolvan::testing
