// A tutorial add-on runs its steps in component order: steps that do not wait all start in
// one pass, a waiting step holds the next until it is done; every step is undone together
// when the add-on ends, which a context tutorial does after its last step and a server
// quest's tutorial only when the server drops the quest. Rewinding resets the steps newest
// first. The step that opens windows asks the features that own them.

#include "tutorial/TutorialAddon.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/feature/TutorialTypes.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// The steps are built by the engine from templates and cannot be handed a list to write to, so
// they share this one. SetUp clears it as well as TearDown, because steps still alive may add
// lines while the engine shuts down.
std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

// A step that waits until told, and can be rewound.
class RecordingStep : public TutorialAddonElement {
public:
    std::string label;
    bool waits = false;

    bool IsFinished() const override { return !waits; }
    void OnElementActivated(TutorialAddon& addon) override {
        TutorialAddonElement::OnElementActivated(addon);
        Steps().push_back("on " + label);
    }
    void OnElementDeactivated(TutorialAddon& addon) override {
        Steps().push_back("off " + label);
        TutorialAddonElement::OnElementDeactivated(addon);
    }
    void Reset() override {
        Steps().push_back("reset " + label);
        // A step that can be rewound overrides Reset and calls ResetInternal; the base Reset
        // throws instead, as a test below shows for OpenUiAddonElement.
        ResetInternal();
    }
    void Finish() {
        waits = false;
        // Updating the add-on directly lets the next step start within this call instead of at the
        // next frame. Without a parent there is nothing to advance.
        if (TutorialAddon* addon = Parent()) addon->Update();
    }
};

class TutorialAddonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTutorialTypes();
        // Templates find the class and its fields through these strings, so they must match the
        // JSON that Template writes, and be registered before a template is instantiated.
        engine::TypeRegistry::Register<RecordingStep>("Test.RecordingStep")
            .Base<TutorialAddonElement>()
            .Field("label", &RecordingStep::label)
            .Field("waits", &RecordingStep::waits);
        FrontEnd::Create(std::make_shared<VisualDB>());
        Steps().clear();
        Game::IsSceneSyncCompleted().Set();
    }
    void TearDown() override {
        // The openers hold references to a test's local variables, which are gone by now. They are
        // emptied before the engine shuts down, since a tutorial still alive is deactivated then
        // and could call the overview opener.
        OpenUiAddonElement::CharacterCreationOpener() = nullptr;
        OpenUiAddonElement::GameLoopOverviewOpener() = nullptr;
        Steps().clear();
        // The engine first: the tutorials still alive leave the manager they joined.
        EngineTest::TearDown();
        testing::TestIsolation::ResetProcessState();
    }
    // A template of recording steps; a label ending in '?' waits.
    static engine::Template Template(const std::vector<std::string>& labels, bool withAddon = true) {
        // Component order is step order. {"a", "b?"} gives the add-on, then a with waits false,
        // then b with waits true and the '?' cut off. Labels go into the JSON unescaped, so they
        // must hold no quotes or backslashes.
        std::string components = withAddon ? R"({"$type": "Tolvan.TutorialAddon"})" : "";
        for (const std::string& label : labels) {
            const bool waits = !label.empty() && label.back() == '?';
            if (!components.empty()) components += ", ";
            components += R"({"$type": "Test.RecordingStep", "label": ")" +
                          (waits ? label.substr(0, label.size() - 1) : label) + R"(", "waits": )" +
                          (waits ? "true" : "false") + "}";
        }
        return engine::Template::Parse(R"({"name": "Tutorial", "components": [)" + components + "]}");
    }
    static std::shared_ptr<QuestDesc> Quest(int32_t id, engine::Template prefab) {
        auto desc = std::make_shared<QuestDesc>();
        desc->id = id;
        desc->name = "quest_" + std::to_string(id);
        desc->prefab = std::move(prefab);
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    // Instantiating creates the add-on and enters it in the manager, but no step starts until the
    // next frame or a direct Update. The engine owns the object, so the pointer is no good once
    // the tutorial has ended and its object is destroyed.
    static TutorialAddon* Started(const engine::Template& prefab) {
        engine::GameObject* object = prefab.Instantiate();
        return object->GetComponent<TutorialAddon>();
    }
    // The cast is unchecked: the step at that index must be a RecordingStep. Indices count steps
    // and not components, so 0 is the first step after the add-on.
    static RecordingStep* StepOf(TutorialAddon& addon, std::size_t index) {
        return static_cast<RecordingStep*>(addon.Elements().at(index).Get());
    }
    static std::vector<std::string> TakeSteps() {
        std::vector<std::string> taken;
        taken.swap(Steps());
        return taken;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(TutorialAddonTest, StepsThatDoNotWaitAllStartInOnePassAndAContextTutorialEndsThere) {
    TutorialAddon* addon = Started(Template({"a", "b", "c"}));
    ASSERT_NE(addon, nullptr);
    EXPECT_TRUE(Game::TutorialManager().IsAnyAddonActive()) << "registered at creation";
    EXPECT_TRUE(TakeSteps().empty()) << "nothing starts before the first advance";
    // A handle turns empty when its object is destroyed, which a raw pointer could not tell.
    const engine::Handle<TutorialAddon> alive(addon);
    Step();
    EXPECT_EQ(TakeSteps(), (Lines{"on a", "on b", "on c", "off a", "off b", "off c"}));
    EXPECT_FALSE(Game::TutorialManager().IsAnyAddonActive());
    Step();
    EXPECT_FALSE(alive) << "the ended tutorial's object is gone";
}

TEST_F(TutorialAddonTest, AWaitingStepHoldsTheNextUntilItIsDoneAndTheNextStartsInTheSameFrame) {
    TutorialAddon* addon = Started(Template({"a", "b?", "c"}));
    Step();
    Step();
    EXPECT_EQ(TakeSteps(), (Lines{"on a", "on b"}));
    EXPECT_EQ(addon->LastActivatedAddonElementIndex(), 1);
    // c does not wait and is the last step, so this one call starts it, ends the context tutorial
    // and undoes the steps in component order.
    StepOf(*addon, 1)->Finish();
    EXPECT_EQ(TakeSteps(), (Lines{"on c", "off a", "off b", "off c"})) << "no frame in between";
}

TEST_F(TutorialAddonTest, AQuestTutorialStartsAtOnceAndEndsOnlyWhenTheServerDropsItsQuest) {
    const auto quest = Quest(71001, Template({"a", "b"}));
    Game::EventBus().Post<TolvanEvent::TutorialAdded>(71001);
    EXPECT_EQ(TakeSteps(), (Lines{"on a", "on b"})) << "started in the same frame";
    Step();
    Step();
    EXPECT_TRUE(TakeSteps().empty()) << "a quest's tutorial outlives its last step";
    EXPECT_TRUE(Game::TutorialManager().IsAnyAddonActive());

    Game::EventBus().Post<TolvanEvent::TutorialRemoved>(71002);
    EXPECT_TRUE(TakeSteps().empty()) << "another quest's removal leaves it alone";
    Game::EventBus().Post<TolvanEvent::TutorialRemoved>(71001);
    // Each step is told to deactivate twice, so what a step does on deactivation has to stand
    // being repeated.
    EXPECT_EQ(TakeSteps(), (Lines{"off a", "off b", "off a", "off b"})) << "the removal's pass, then the ending's";
    EXPECT_FALSE(Game::TutorialManager().IsAnyAddonActive());
    Game::EventBus().Post<TolvanEvent::TutorialRemoved>(71001);
    Step();
    EXPECT_TRUE(TakeSteps().empty()) << "ended once";
}

TEST_F(TutorialAddonTest, AQuestWithoutATutorialOrWithABrokenOneIsLoggedAndRunsNothing) {
    Quest(71010, engine::Template());
    // This prefab has a step but no add-on component, which is a different failure from having no
    // prefab at all.
    Quest(71011, Template({"a"}, false));
    const struct {
        int32_t descId;
        const char* logged;
    } cases[] = {
        {71009, "Could not create tutorial quest with descId '71009'; QuestDesc is NULL"},
        {71010, "ActivateClientsideQuestAddon failed! No TutorialAddon prefab linked! Fix this! QuestName: quest_71010"},
        {71011, "ActivateClientsideQuestAddon failed! TutorialAddon prefab missing TutorialAddon script!"},
    };
    for (const auto& c : cases) {
        testing::LogCapture log;
        Game::EventBus().Post<TolvanEvent::TutorialAdded>(c.descId);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << c.descId;
        EXPECT_FALSE(Game::TutorialManager().IsAnyAddonActive()) << c.descId;
    }
    EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(TutorialAddonTest, TheManagerCountsEachTutorialOnceAndOneDestroyedFromOutsideLeavesIt) {
    TutorialAddon* addon = Started(Template({"a?"}));
    {
        testing::LogCapture log;
        // The add-on joined the manager when it was created, so this second entry has to be
        // refused.
        Game::TutorialManager().AddAddon(*addon);
        EXPECT_TRUE(log.Contains(engine::LogType::Error,
                                 "TutorialManager - AddAddon: Can not add TutorialAddon because it already exists in "
                                 "the list"));
    }
    Step();
    // The waiting step keeps the tutorial from ending by itself. Destroying its object must still
    // undo the step and take the add-on out of the manager.
    engine::Object::Destroy(addon->gameObject());
    Step();
    EXPECT_EQ(TakeSteps(), (Lines{"on a", "off a"}));
    EXPECT_FALSE(Game::TutorialManager().IsAnyAddonActive()) << "no tutorial is left counted for ever";
}

TEST_F(TutorialAddonTest, RewindingResetsTheStepsNewestFirstAndStartsTheTargetAgain) {
    TutorialAddon* addon = Started(Template({"a", "b?", "c?"}));
    Step();
    StepOf(*addon, 1)->Finish();
    TakeSteps();

    addon->ResetToPreviousAddonElement(*StepOf(*addon, 2));
    // Rewinding writes reset lines and no off lines. Since b is done, the pass that follows
    // reaches c at once and starts it again.
    EXPECT_EQ(TakeSteps(), (Lines{"reset c", "on c"})) << "the current step again, at once after a done one";
    // b has to wait again before the rewind; still done, it would let c start in the same pass and
    // the index would end at 2.
    StepOf(*addon, 1)->waits = true;
    addon->ResetToPreviousAddonElement(*StepOf(*addon, 1));
    EXPECT_EQ(TakeSteps(), (Lines{"reset c", "reset b", "on b"}));
    EXPECT_EQ(addon->LastActivatedAddonElementIndex(), 1);

    testing::LogCapture log;
    // c was active earlier, but the last rewind reset it, so it counts as not reached.
    addon->ResetToPreviousAddonElement(*StepOf(*addon, 2));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the element was not activated yet"));
    EXPECT_EQ(addon->LastActivatedAddonElementIndex(), 1) << "a step not reached yet is no target";
}

TEST_F(TutorialAddonTest, AStepWithoutItsOwnResetRefusesAndASecondActivationIsLogged) {
    engine::GameObject* object = engine::GameObject::Create("Tutorial");
    auto* addon = object->AddComponent<TutorialAddon>();
    auto* step = object->AddComponent<OpenUiAddonElement>();
    EXPECT_THROW(step->Reset(), TutorialResetNotImplemented);
    // The step is activated by hand, without the add-on's own pass, so that the second call is
    // certain to meet an active step.
    step->OnElementActivated(*addon);
    testing::LogCapture log;
    step->OnElementActivated(*addon);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "TutorialAddonElement activated twice. This MUST not happen: Tutorial"));
    EXPECT_TRUE(step->IsActive());
}

TEST_F(TutorialAddonTest, RewindingOverAStepWithoutItsOwnResetLogsItAndGoesOn) {
    engine::Template prefab = engine::Template::Parse(R"({"name": "Rewind", "components": [
        {"$type": "Tolvan.TutorialAddon"},
        {"$type": "Test.RecordingStep", "label": "a"},
        {"$type": "Tolvan.OpenUiAddonElement"},
        {"$type": "Test.RecordingStep", "label": "c", "waits": true}]})");
    TutorialAddon* addon = Started(prefab);
    Step();
    EXPECT_EQ(TakeSteps(), (Lines{"on a", "on c"}));

    testing::LogCapture log;
    EXPECT_NO_THROW(addon->ResetToPreviousAddonElement(*StepOf(*addon, 0)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Reset() called for tutorial addon element which does not implement it!"));
    // The step in the middle cannot reset itself. Its exception is caught and logged, and the
    // rewind goes on to a; the new pass then runs through to c, which waits at index 2.
    EXPECT_EQ(TakeSteps(), (Lines{"reset c", "reset a", "on a", "on c"})) << "the rewind reached its target";
    EXPECT_EQ(addon->LastActivatedAddonElementIndex(), 2);
}

TEST_F(TutorialAddonTest, TheOpenWindowStepOpensTheCharacterCreationAtOnceAndTheOverviewAtTheEnd) {
    Lines opened;
    OpenUiAddonElement::CharacterCreationOpener() = [&] { opened.push_back("creation"); };
    OpenUiAddonElement::GameLoopOverviewOpener() = [&] { opened.push_back("overview"); };
    const auto quest = Quest(71001, engine::Template::Parse(R"({"name": "Creation", "components": [
        {"$type": "Tolvan.TutorialAddon"},
        {"$type": "Tolvan.OpenUiAddonElement", "openCharacterCreation": true, "openGameLoopOverview": true}]})"));
    Game::EventBus().Post<TolvanEvent::TutorialAdded>(71001);
    EXPECT_EQ(opened, (Lines{"creation"}));
    // The removal deactivates the step in two passes, as in the quest test above, yet the overview
    // may open just once.
    Game::EventBus().Post<TolvanEvent::TutorialRemoved>(71001);
    EXPECT_EQ(opened, (Lines{"creation", "overview"})) << "once, though the removal deactivates twice";

    testing::LogCapture log;
    // The same quest can be added again after its removal. Now nothing can open the window, and
    // the step has to log that rather than fail, or the player's tutorial would stop there.
    OpenUiAddonElement::CharacterCreationOpener() = nullptr;
    Game::EventBus().Post<TolvanEvent::TutorialAdded>(71001);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "OpenUiAddonElement: nothing opens the character creation"));
    EXPECT_TRUE(Game::TutorialManager().IsAnyAddonActive()) << "the tutorial goes on";
}

}  // namespace
}  // namespace tolvan
