// Lazy holders of UI elements: each constructor form, recreation after the element was
// destroyed, and the post-creation hook reaching the new element once, before setup.

#include "ui/kernel/LazyUiInstance.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "ui/kernel/BaseUi.h"
#include "ui/TestUiElements.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Template;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::MenuUi;
using testing::PlainWidget;
using testing::TakeUiJournal;
using testing::UiJournal;
using testing::WindowUi;

using Holder = LazyUiInstance<WindowUi>;

// The label repeats the object's name, so the journal of an element made from Node("w", ...) reads
// "w.OnSubscribe" and so on. Test.PlainWidget is given no label.
nlohmann::json Node(const std::string& name, const std::string& type, bool active = true) {
    // nlohmann makes an object of a brace list when its elements are all two-element arrays
    // starting with a string, so this is an object, while {component} below stays an array of one.
    nlohmann::json component = {{"$type", type}};
    if (type != "Test.PlainWidget") component["label"] = name;
    return {{"name", name}, {"active", active}, {"components", {component}}};
}

// Gives the tests one UiManager with an object named Parent beneath it, plus the parts a holder is
// built from. The getters read window and parent when the holder calls them, so a test can swap
// window after building the holder and still affect the next creation.
class LazyUiInstanceTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing::RegisterTestUiTypes();
        UiJournal().clear();
        // The hook is static and therefore shared by the whole process. Clearing it here and in
        // TearDown keeps a hook left by one test from reaching the elements of the next, and makes
        // the later checks for an empty hook meaningful.
        BaseUi::OnPostAwake = nullptr;
        // Elements of holders without a parent getter are expected directly under this object.
        // Parent is a separate child, so the two placements can be told apart.
        GameObject* root = GameObject::CreateWithRectTransform("UI");
        manager = root->AddComponent<UiManager>();
        parent = GameObject::CreateWithRectTransform("Parent", root->transform());
        window = Template(Node("w", "Test.WindowUi"));
    }
    void TearDown() override {
        BaseUi::OnPostAwake = nullptr;
        EngineTest::TearDown();
    }

    // Getters and functions that count their calls and note themselves in the journal.
    Holder::TemplateGetter Templates() {
        // Captures the fixture, so a holder must not call it after the test object is gone. The
        // count goes up even when window is an empty template, which lets a test see a failed
        // attempt.
        return [this] {
            ++templateReads;
            return window;
        };
    }
    Holder::ParentGetter Parents() {
        // Counted apart from the template reads, because some constructor forms have no parent
        // getter and must leave this at zero.
        return [this] {
            ++parentReads;
            return parent->transform();
        };
    }
    // Leaves "w.setup" in the journal for the default window, which places the setup call among
    // the element's own callbacks.
    static Holder::SetupDelegate SetupFn() {
        return [](WindowUi& element) { element.Note("setup"); };
    }
    static Holder::PostCreationDelegate PostCreation() {
        // The pointer may be null: that happens when the element that runs the hook is not a
        // WindowUi. The null case gets its own journal entry instead of a crash on label.
        return [](WindowUi* element) {
            UiJournal().push_back(element ? element->label + ".postCreation" : std::string("postCreation(null)"));
        };
    }

    UiManager* manager = nullptr;
    GameObject* parent = nullptr;
    Template window;
    int templateReads = 0;
    int parentReads = 0;
};

// One row per constructor form.
struct ConstructorCase {
    // Used as the test name suffix, so it must be unique and made of characters gtest accepts in
    // names.
    const char* name;
    // Takes the base fixture because the parameterised one is declared further down and itself
    // needs this struct. The factories cast back to the derived type.
    std::function<std::unique_ptr<Holder>(LazyUiInstanceTest&)> make;
    // When false, the element is expected directly under the manager and the parent getter must
    // stay unread.
    bool underGivenParent;
    bool activeAfterCreation;
    std::vector<std::string> journal;
};

// The factories run outside the fixture's class, where the protected helpers are out of reach; the
// using declarations make them public. Casting the base reference down is valid because the rows
// are used by tests of this fixture alone.
class LazyUiInstanceConstructorTest : public LazyUiInstanceTest, public ::testing::WithParamInterface<ConstructorCase> {
public:
    // Exposed to the table's factories.
    using LazyUiInstanceTest::Parents;
    using LazyUiInstanceTest::PostCreation;
    using LazyUiInstanceTest::SetupFn;
    using LazyUiInstanceTest::Templates;
};

const std::vector<std::string> kEnabled = {"w.OnSubscribe", "w.OnEnableUi"};
// Asking for an inactive element from an active template still enables it first and then switches
// it off, so both pairs of callbacks appear, the second in reverse order. An inactive template
// gives none of the four.
const std::vector<std::string> kEnabledThenDisabled = {"w.OnSubscribe", "w.OnEnableUi", "w.OnDisableUi",
                                                       "w.OnUnsubscribe"};

std::vector<ConstructorCase> ConstructorCases() {
    using T = LazyUiInstanceConstructorTest;
    // The second argument selects the form: a bool says whether the element stays active, a getter
    // supplies the parent. Rows without a bool expect an active element.
    return {
        {"TemplateOnly", [](LazyUiInstanceTest& t) { return std::make_unique<Holder>(static_cast<T&>(t).Templates()); },
         false, true, kEnabled},
        {"TemplateInactive",
         [](LazyUiInstanceTest& t) { return std::make_unique<Holder>(static_cast<T&>(t).Templates(), false); }, false,
         false, kEnabledThenDisabled},
        {"TemplateParent",
         [](LazyUiInstanceTest& t) {
             auto& c = static_cast<T&>(t);
             return std::make_unique<Holder>(c.Templates(), c.Parents());
         },
         true, true, kEnabled},
        {"TemplateParentInactive",
         [](LazyUiInstanceTest& t) {
             auto& c = static_cast<T&>(t);
             return std::make_unique<Holder>(c.Templates(), c.Parents(), false);
         },
         true, false, kEnabledThenDisabled},
        {"TemplateParentSetup",
         [](LazyUiInstanceTest& t) {
             auto& c = static_cast<T&>(t);
             // Setup comes after OnEnableUi, so it works on an element that is already subscribed
             // and enabled.
             return std::make_unique<Holder>(c.Templates(), c.Parents(), T::SetupFn());
         },
         true,
         true,
         {"w.OnSubscribe", "w.OnEnableUi", "w.setup"}},
        {"TemplateParentSetupPostCreation",
         [](LazyUiInstanceTest& t) {
             auto& c = static_cast<T&>(t);
             // The two delegates frame the element's start: the post-creation hook comes before
             // OnSubscribe, setup after OnEnableUi.
             return std::make_unique<Holder>(c.Templates(), c.Parents(), T::SetupFn(), T::PostCreation());
         },
         true,
         true,
         {"w.postCreation", "w.OnSubscribe", "w.OnEnableUi", "w.setup"}},
        {"EmptySetupAndPostCreation",
         [](LazyUiInstanceTest& t) {
             auto& c = static_cast<T&>(t);
             // Null delegates must act like the form with two getters, hence the same expected
             // journal, with no setup or postCreation entry.
             return std::make_unique<Holder>(c.Templates(), c.Parents(), nullptr, nullptr);
         },
         true, true, kEnabled},
    };
}

TEST_P(LazyUiInstanceConstructorTest, CreatesOnFirstUseAsTheFormSays) {
    const ConstructorCase& row = GetParam();
    std::unique_ptr<Holder> holder = row.make(*this);
    EXPECT_EQ(templateReads + parentReads, 0) << "getters are read at creation, not at construction";
    EXPECT_FALSE(holder->IsCreated());

    const engine::Handle<WindowUi> created = holder->Instance();

    ASSERT_TRUE(created.Exists());
    EXPECT_TRUE(holder->IsCreated());
    // Asked a second time before the counts are checked, so a holder that read its getters again
    // or made another element would fail here or on the next lines.
    EXPECT_EQ(holder->Instance(), created);
    EXPECT_EQ(templateReads, 1);
    EXPECT_EQ(parentReads, row.underGivenParent ? 1 : 0);
    EXPECT_EQ(created->transform()->parent(), row.underGivenParent ? parent->transform() : manager->transform());
    EXPECT_EQ(created->gameObject()->activeSelf(), row.activeAfterCreation);
    // Compares the exact sequence, so an extra or repeated callback fails as well as a missing
    // one.
    EXPECT_THAT(TakeUiJournal(), ElementsAreArray(row.journal));
    // Checked for the forms without a hook too: whichever form was used, nothing may stay behind
    // in the static.
    EXPECT_FALSE(BaseUi::OnPostAwake);
}

INSTANTIATE_TEST_SUITE_P(Forms, LazyUiInstanceConstructorTest, ::testing::ValuesIn(ConstructorCases()),
                         [](const ::testing::TestParamInfo<ConstructorCase>& info) { return info.param.name; });

TEST_F(LazyUiInstanceTest, ADestroyedElementIsNotCreatedAndTheNextInstanceMakesANewOne) {
    Holder holder(Templates(), Parents(), SetupFn());
    const engine::Handle<WindowUi> first = holder.Instance();
    ASSERT_TRUE(first.Exists());

    engine::Object::Destroy(first->gameObject());
    EXPECT_TRUE(holder.IsCreated()) << "a destroy takes effect at the end of the frame";
    // Runs the frame whose end carries out the destroy; until then the holder still counts the
    // element as created.
    Step();

    EXPECT_FALSE(holder.IsCreated());
    EXPECT_FALSE(holder.NonCreateInstance().Exists());
    // The handle tells a destroyed element from one that was never set: Exists() is false in both
    // cases, IsReallyNull() only in the first.
    EXPECT_FALSE(holder.NonCreateInstance().IsReallyNull());
    // Throws away the entries of the first element's life and destruction, so the last check sees
    // the second element alone.
    TakeUiJournal();

    const engine::Handle<WindowUi> second = holder.Instance();
    ASSERT_TRUE(second.Exists());
    // The handles differ although the first one's target is gone, so a dead handle is not confused
    // with its replacement.
    EXPECT_NE(second, first);
    EXPECT_EQ(templateReads, 2);
    EXPECT_EQ(parentReads, 2);
    EXPECT_THAT(TakeUiJournal(), ElementsAre("w.OnSubscribe", "w.OnEnableUi", "w.setup"));
}

TEST_F(LazyUiInstanceTest, PostCreationReachesAnInactiveTemplatesElementBeforeSetup) {
    window = Template(Node("w", "Test.WindowUi", false));
    Holder holder(Templates(), Parents(), SetupFn(), PostCreation());

    ASSERT_TRUE(holder.Instance().Exists());

    // The element stays inactive, so no OnSubscribe or OnEnableUi shows up, yet both delegates run
    // and in the usual order.
    EXPECT_THAT(TakeUiJournal(), ElementsAre("w.postCreation", "w.setup"));
    EXPECT_FALSE(BaseUi::OnPostAwake);
}

TEST_F(LazyUiInstanceTest, PostCreationGetsNothingWhenAnotherElementTypeRunsTheHook) {
    // The root's first UI element is a menu; the window sits after it on the same object.
    window = Template(nlohmann::json{
        {"name", "w"},
        {"components", {{{"$type", "Test.MenuUi"}, {"label", "m"}}, {{"$type", "Test.WindowUi"}, {"label", "w"}}}}});
    // The first UI element to start uses up the hook. Here that is the menu, so the delegate is
    // called once with null and the window does not trigger it again, while setup still gets the
    // window.
    Holder holder(Templates(), Parents(), SetupFn(), PostCreation());

    ASSERT_TRUE(holder.Instance().Exists());

    EXPECT_THAT(TakeUiJournal(), ElementsAre("postCreation(null)", "m.OnSubscribe", "m.OnEnableUi", "w.OnSubscribe",
                                             "w.OnEnableUi", "w.setup"));
}

TEST_F(LazyUiInstanceTest, PostCreationRunsOnceAndNotForLaterElements) {
    int calls = 0;
    Holder holder(Templates(), Parents(), nullptr, [&](WindowUi*) { ++calls; });
    holder.Instance();
    manager->CreateChild<WindowUi>(Template(Node("later", "Test.WindowUi")), nullptr);
    // An inactive element is tried as well, since the hook also reaches those when a holder
    // creates them.
    manager->CreateChild<WindowUi>(Template(Node("inactive", "Test.WindowUi", false)), nullptr);
    holder.Instance();
    EXPECT_EQ(calls, 1);
}

TEST_F(LazyUiInstanceTest, AnElementMadeByTheParentGetterDoesNotTakeTheHook) {
    // Like a window inside a corner menu: reading the parent creates the menu first.
    LazyUiInstance<MenuUi> menu([] { return Template(Node("m", "Test.MenuUi")); });
    // The hook must be set after the parent getter has run. Set earlier, it would be taken by the
    // menu, and the journal would begin with "postCreation(null)".
    Holder holder(
        Templates(), [&] { return menu.Instance()->transform(); }, SetupFn(), PostCreation());

    const engine::Handle<WindowUi> created = holder.Instance();

    ASSERT_TRUE(created.Exists());
    // NonCreateInstance looks the menu up without making one, so the check cannot create the
    // parent it is looking for.
    EXPECT_EQ(created->transform()->parent(), menu.NonCreateInstance()->transform());
    EXPECT_THAT(TakeUiJournal(), ElementsAre("m.OnSubscribe", "m.OnEnableUi", "w.postCreation", "w.OnSubscribe",
                                             "w.OnEnableUi", "w.setup"));
}

TEST_F(LazyUiInstanceTest, AHookNoElementTookIsDroppedWithAWarning) {
    tolvan::testing::LogCapture log;
    int calls = 0;
    // A PlainWidget does not run the hook, so after creation the holder has to take it back
    // itself.
    LazyUiInstance<PlainWidget> plain([] { return Template(Node("plain", "Test.PlainWidget")); }, Parents(), nullptr,
                                      [&](PlainWidget*) { ++calls; });

    ASSERT_TRUE(plain.Instance().Exists());
    EXPECT_FALSE(BaseUi::OnPostAwake);
    // Would run a hook left in the static; calls staying at 0 shows that it was dropped and not
    // merely delayed.
    manager->CreateChild<WindowUi>(Template(Node("later", "Test.WindowUi")), nullptr);

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "plain(Clone) did not run its post-creation hook"));
}

TEST_F(LazyUiInstanceTest, FailedCreationIsLoggedLeavesNoHookAndIsTriedAgain) {
    tolvan::testing::LogCapture log;
    window = Template();
    Holder holder(Templates(), Parents(), SetupFn(), PostCreation());

    EXPECT_FALSE(holder.Instance().Exists());
    // A hook left behind by a failed creation would run on some unrelated element made later.
    EXPECT_FALSE(BaseUi::OnPostAwake);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the template is empty"));

    // The same holder is used again: a failure is not remembered, so the getter is read a second
    // time and now returns a usable template.
    window = Template(Node("w", "Test.WindowUi"));
    EXPECT_TRUE(holder.Instance().Exists());
    EXPECT_EQ(templateReads, 2);
}

TEST_F(LazyUiInstanceTest, WithoutAWindowManagerNothingIsCreated) {
    tolvan::testing::LogCapture log;
    // Takes effect at once, without a Step. Parent sits under this object, so the holder below is
    // built from the template getter alone.
    engine::Object::DestroyImmediate(manager->gameObject());
    Holder holder(Templates());

    EXPECT_FALSE(holder.Instance().Exists());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no window manager"));
    // The manager is looked for before the template is read, so a failure here costs no getter
    // call.
    EXPECT_EQ(templateReads, 0);
}

}  // namespace
}  // namespace tolvan
