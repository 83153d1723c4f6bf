#pragma once

// A tutorial made from a template of step records, as the content names them, on a window
// manager with the shipped windows, a recording connection and a recording tracker.

#include <memory>
#include <string>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/Template.h"
#include "quests/records/QuestDesc.h"
#include "support/TestIsolation.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialAddonElement.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan::testing {

class TutorialElementTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Game::IsSceneSyncCompleted().Set();
    }
    void TearDown() override {
        if (addon) addon->DestroyTutorialAddon();
        Step();
        Game::IsSceneSyncCompleted().Unset();
        ShippedWindowTest::TearDown();
        // The models the steps read and wrote (quests, cargo, progression) start anew.
        TestIsolation::ResetProcessState();
    }

    // `components`: the step records, comma-separated JSON objects, in order.
    static engine::Template Template(const std::string& components) {
        return engine::Template::Parse(R"({"name": "Tutorial", "components": [{"$type": "Tolvan.TutorialAddon"}, )" +
                                       components + "]}");
    }
    // A quest record under that id, registered with the design database.
    static std::shared_ptr<QuestDesc> Quest(int32_t id, const std::string& name = "tut_quest") {
        auto desc = std::make_shared<QuestDesc>();
        desc->id = id;
        desc->name = name;
        desc->questType = QuestTypes::Tutorial;
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    // Makes the tutorial and runs its first advance, as the manager does for a quest.
    TutorialAddon* Start(const std::string& components, std::shared_ptr<const QuestDesc> quest = nullptr) {
        engine::GameObject* object = Template(components).Instantiate();
        addon = engine::Handle<TutorialAddon>(object->GetComponent<TutorialAddon>());
        if (!addon) return nullptr;
        if (quest != nullptr) addon->SetQuestDesc(std::move(quest));
        addon->Update();
        return addon.Get();
    }
    template <class T>
    T* Element(std::size_t index) const {
        return dynamic_cast<T*>(addon->Elements().at(index).Get());
    }
    int Current() const { return addon->LastActivatedAddonElementIndex(); }
    void End() {
        addon->DestroyTutorialAddon();
        Step();
    }

    engine::Handle<TutorialAddon> addon;
};

}  // namespace tolvan::testing
