/*
 * Drives a FeatureRegistry with two made-up features and then checks the client's own feature
 * table. Install brackets a feature's registration with BeginFeature and EndFeature. The registry
 * keeps the callbacks until a test asks for the types, the view handlers, the message handlers or
 * a scene step. Each callback appends a line to the shared Journal, so one comparison shows what
 * ran, how often and in what order. The last test uses the process-wide registry instead, and
 * matches the listed features and the registered types against each other.
 */
#include "core/FeatureRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "client/Features.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/PingPongModule.h"
#include "support/LogCapture.h"
#include "ui/kernel/BaseWindow.h"
#include "world/desc/ObjDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything a new feature brings, each piece in its own place: a design record, an
// object view, a window, a system-message handler, view handlers and scene steps.
struct FixtureRecordDesc : ObjDesc {
    int reward = 0;
};
class FixtureView : public SpawnableObjectView {};
class FixtureWindow : public BaseWindow {};

// One list for the whole process, so that a plain function such as RegisterFixtureTypes and
// lambdas without captures can all write to it. It outlives each test, so the fixture has to empty
// it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RegisterFixtureTypes() {
    using engine::TypeRegistry;
    Journal().push_back("types");
    // Goes into the process-wide TypeRegistry, not into the fixture's registry. The string is the
    // key that the test later passes to Find.
    TypeRegistry::Register<FixtureRecordDesc>("Tolvan.FixtureRecordDesc")
        .Base<ObjDesc>()
        .Field("reward", &FixtureRecordDesc::reward);
    TypeRegistry::Register<FixtureView>("Tolvan.FixtureView").Base<SpawnableObjectView>();
    TypeRegistry::Register<FixtureWindow>("Tolvan.FixtureWindow").Base<BaseWindow>();
}

void RegisterFixture(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterFixtureTypes);
    // Only stored here. The line appears in the journal once RunViewHandlerRegistrations is
    // called.
    registry.AddViewHandlers([] { Journal().push_back("view handlers"); });

    // System-message handlers.
    registry.AddMessageHandler<protocol::PingPongModule>([](const protocol::PingPongModule& message) {
        // Writes the enum's number, so the journal shows that the message arrived with its
        // content: a PONG is journalled as "ping 1".
        Journal().push_back("ping " + std::to_string(static_cast<int>(message.type)));
    });

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Journal().push_back("fixture left"); },
                            .SceneEntered = [] { Journal().push_back("fixture entered"); },
                            .SceneSynced = [] { Journal().push_back("fixture synced"); }});
}

// A later feature that only cares about leaving a scene, and would like PingPong too.
void RegisterRival(FeatureRegistry& registry) {
    // The same message class as RegisterFixture uses, so this handler is refused when both
    // features are installed. Its "rival ping" line must then never show up in the journal.
    registry.AddMessageHandler<protocol::PingPongModule>(
        [](const protocol::PingPongModule&) { Journal().push_back("rival ping"); });
    // The designated initialiser leaves SceneEntered and SceneSynced at their defaults, which
    // gives the registry two steps to skip for this feature.
    registry.AddSceneHooks({.SceneLeft = [] { Journal().push_back("rival left"); }});
}

class FeatureRegistryTest : public ::testing::Test {
protected:
    // Emptied both before and after each test, because the exact comparisons with ElementsAre
    // would fail on any line left by another test.
    FeatureRegistryTest() { Journal().clear(); }
    ~FeatureRegistryTest() override { Journal().clear(); }

    // Whatever registerFeature adds between the two calls is credited to the name given to
    // BeginFeature. That name comes back in MessageHandlerEntry::Feature and in the logged errors.
    void Install(const char* name, void (*registerFeature)(FeatureRegistry&)) {
        registry.BeginFeature(name);
        registerFeature(registry);
        registry.EndFeature();
    }

    // A registry of the test's own features, not the process's.
    FeatureRegistry registry;
};

TEST_F(FeatureRegistryTest, ANewFeaturesTypesReachTheTypeRegistryOnceWithTheirBases) {
    Install("fixture", &RegisterFixture);
    EXPECT_THAT(Journal(), IsEmpty()) << "nothing registers before the client asks for the types";

    registry.RunTypeRegistrations();
    // The second run must add nothing; if the callbacks ran again the journal would read "types",
    // "types".
    registry.RunTypeRegistrations();
    EXPECT_THAT(Journal(), ElementsAre("types"));

    struct Case {
        const char* name;
        const engine::TypeInfo& base;
    };
    // One case for each kind of type a feature may bring, paired with the base declared through
    // Base<>(). The base is looked up by C++ type, the feature's own type by its registered name.
    for (const Case& c : {Case{"Tolvan.FixtureRecordDesc", engine::TypeRegistry::Of<ObjDesc>()},
                          Case{"Tolvan.FixtureView", engine::TypeRegistry::Of<SpawnableObjectView>()},
                          Case{"Tolvan.FixtureWindow", engine::TypeRegistry::Of<BaseWindow>()}}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_TRUE(type->IsSubclassOf(c.base)) << c.name;
    }
    // The loop has already asserted that this name is found, so the result of Find is used here
    // without another null check.
    EXPECT_NE(engine::TypeRegistry::Find("Tolvan.FixtureRecordDesc")->FindField("reward"), nullptr);
}

TEST_F(FeatureRegistryTest, ViewHandlerRegistrationsRunOnceWhenTheFrontEndAsks) {
    Install("fixture", &RegisterFixture);
    registry.RunViewHandlerRegistrations();
    registry.RunViewHandlerRegistrations();
    EXPECT_THAT(Journal(), ElementsAre("view handlers"));
}

TEST_F(FeatureRegistryTest, TheFirstHandlerOfAMessageClassReachesTheDispatcherAndASecondIsRefused) {
    // The capture has to exist before the features are installed, since the refusal is logged
    // while the rival registers and not when a message arrives.
    testing::LogCapture log;
    Install("fixture", &RegisterFixture);
    Install("rival", &RegisterRival);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "rival adds a second handler for"));
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(registry.MessageHandlers().size(), 1u);
    EXPECT_EQ(registry.MessageHandlers().front().Feature, "fixture");

    auto dispatcher = std::make_shared<TolvanDispatcher>();
    // Copies the registry's table into a dispatcher: Info identifies the message class and Handle
    // is the stored callback.
    for (const FeatureRegistry::MessageHandlerEntry& entry : registry.MessageHandlers()) {
        dispatcher->AddSystemMessageHandler(entry.Info, entry.Handle);
    }
    dispatcher->ProcessModule(protocol::PingPongModule(protocol::PingPongModule::Type::PONG));
    EXPECT_THAT(Journal(), ElementsAre("ping 1"));
}

TEST_F(FeatureRegistryTest, SceneHooksRunInTableOrderAndSkipTheStepsAFeatureLeftOut) {
    Install("fixture", &RegisterFixture);
    Install("rival", &RegisterRival);
    registry.SceneLeft();
    registry.SceneEntered();
    registry.SceneSynced();
    // The lines are grouped by step, not by feature: SceneLeft runs fixture and then rival, in the
    // order they were installed. The two later steps give one line each because the rival has no
    // hook for them.
    EXPECT_THAT(Journal(), ElementsAre("fixture left", "rival left", "fixture entered", "fixture synced"));
}

TEST_F(FeatureRegistryTest, AFeatureNamedTwiceIsALoggedError) {
    testing::LogCapture log;
    // Uses the rival's registration under the name "fixture" to show that the name alone decides.
    // The first use must log nothing, and the second is an error even though it adds nothing
    // between BeginFeature and EndFeature.
    Install("fixture", &RegisterRival);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "registered twice"));
    registry.BeginFeature("fixture");
    registry.EndFeature();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "feature fixture registered twice"));
}

// The client's own table: each folder once, and every base a registered type names is
// registered too, whichever feature it belongs to (a feature that names a base nobody
// registers would read records without the base's fields).
TEST(FeatureTableTest, EveryFeatureIsListedOnceAndEveryRegisteredTypesBaseIsRegistered) {
    std::vector<std::string> names;
    for (const FeatureEntry& feature : Features()) {
        // Checked before the name is appended, so a feature is compared only with those listed
        // ahead of it and a repeated name fails at its second place.
        EXPECT_THAT(names, ::testing::Not(::testing::Contains(feature.Name))) << feature.Name;
        names.emplace_back(feature.Name);
    }
    RegisterClientTypes();
    // Compares order as well as content: the registry must hold the features in the sequence of
    // the table.
    EXPECT_EQ(FeatureRegistry::Instance().Features(), names);
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        // Follows the chain up to the root, where base() is null, so a missing grandparent is
        // reported as well as a missing direct base.
        for (const engine::TypeInfo* base = type->base(); base != nullptr; base = base->base()) {
            EXPECT_TRUE(base->isRegistered())
                << type->fullName() << " names the unregistered base " << base->fullName();
        }
    }
}

}  // namespace
}  // namespace tolvan
