// The table of object-view handlers: bindings are checked when a view class registers,
// and dispatch hands a message to the view of its object id with the fields as parameters.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "protocol/BuildingRepairRequestModule.h"
#include "protocol/FertilizePlotRequestModule.h"
#include "protocol/CancelActivityResponseModule.h"
#include "protocol/EmoteResponseModule.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "support/LogCapture.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/RPCAttribute.h"

namespace tolvan {

namespace {

// Follows a message from registration to delivery. A view class lists its handlers in
// RegisterHandlers, where each entry ties a message class to a method and to the field names that
// fill its parameters; Dispatch then finds the entry by message class and the view by object id.
// The table behind ObjView::RegisterModules is shared by the whole process and is filled before
// the cases run, so cases look up and dispatch through entries they never add themselves. Views
// are per case: Register adds them and TearDown removes them. The binding mismatch cases use a
// table of their own.
class LevelView : public ObjView {
public:
    using BaseView = ObjView;

    // Parameters in another order than the message's fields: binding is by name, and the
    // object id is an inherited field.
    void OnLevel(int32_t level, int32_t id) {
        lastLevel = level;
        lastId = id;
        ++calls;
    }
    void OnName(const std::string& name, int32_t) {
        // Throws before lastName is assigned, so a failed call leaves the previous name in place.
        if (name == "boom") throw std::runtime_error("handler failed");
        lastName = name;
    }

    static void RegisterHandlers(ObjViewHandlers::Registrar<LevelView>& r) {
        // The names follow the method's parameters one by one: "level" fills the first and "objId"
        // the second, whatever order the message declares them in.
        r.Handle<protocol::PlayerLevelUpdatedResponseModule>("OnLevel", &LevelView::OnLevel, {"level", "objId"});
        r.Handle<protocol::FarmerNameChangeResponseModule>("OnName", &LevelView::OnName, {"name", "objId"});
    }

    std::string lastName;
    int32_t lastLevel = 0;
    int32_t lastId = 0;
    int calls = 0;
};

// Derives from LevelView and handles the same message: accepted, the first handler stays.
class DerivedLevelView : public LevelView {
public:
    using BaseView = LevelView;
    // The body stays empty because the entry for this message remains LevelView::OnLevel.
    void OnLevelAgain(int32_t, int32_t) {}
    // Relies on LevelView being registered first. BaseView names LevelView, which is what sets
    // this second claim apart from the one RivalView makes.
    static void RegisterHandlers(ObjViewHandlers::Registrar<DerivedLevelView>& r) {
        r.Handle<protocol::PlayerLevelUpdatedResponseModule>("OnLevelAgain", &DerivedLevelView::OnLevelAgain,
                                                             {"objId", "level"});
    }
};

// Not related to LevelView and claims its message.
class RivalView : public ObjView {
public:
    using BaseView = ObjView;
    void OnLevel(int32_t, int32_t) {}
    // Registering this class throws once LevelView holds the message, so it stays out of
    // SetUpTestSuite and only the duplicate case tries it.
    static void RegisterHandlers(ObjViewHandlers::Registrar<RivalView>& r) {
        r.Handle<protocol::PlayerLevelUpdatedResponseModule>("OnLevel", &RivalView::OnLevel, {"objId", "level"});
    }
};

// One method marked for two message classes.
class TwoMarkView : public ObjView {
public:
    using BaseView = ObjView;
    void OnGone(int32_t id) { gone.push_back(id); }
    static void RegisterHandlers(ObjViewHandlers::Registrar<TwoMarkView>& r) {
        // Two entries share one method name; the table tells them apart by message class.
        r.Handle<protocol::FertilizePlotRequestModule>("OnGone", &TwoMarkView::OnGone, {"objId"});
        r.Handle<protocol::BuildingRepairRequestModule>("OnGone", &TwoMarkView::OnGone, {"objId"});
    }
    std::vector<int32_t> gone;
};

// Each method breaks the binding rules in one way, and all of them raise the same counter, so
// calls shows whether a delivery reached the view at all.
class BadBindingView : public ObjView {
public:
    void TooFew(int32_t) { ++calls; }
    void UnknownName(int32_t, int32_t) { ++calls; }
    void WrongType(int32_t, int64_t) { ++calls; }
    int calls = 0;
    // Empty on purpose: the parameterized cases bind one method at a time through a registrar they
    // are given.
    static void RegisterHandlers(ObjViewHandlers::Registrar<BadBindingView>&) {}
};

class ObjViewHandlersTest : public ::testing::Test {
protected:
    // Runs once per suite, and BindingMismatchTest inherits it. A process that runs both suites
    // therefore registers these classes twice, so registering the same class again has to be
    // harmless. LevelView must come before DerivedLevelView for the base handler to be the first
    // one.
    static void SetUpTestSuite() {
        ObjView::RegisterModules<LevelView>("LevelView");
        ObjView::RegisterModules<DerivedLevelView>("DerivedLevelView");
        ObjView::RegisterModules<TwoMarkView>("TwoMarkView");
    }

    // The case's views leave the registry and their objects go with the case, so a repeated
    // case finds its object ids free.
    void TearDown() override {
        // Ids are released before the objects are destroyed, so the registry does not list a view
        // that is already gone.
        for (const int32_t objId : registered) ObjViewRegistry::Instance().UnregisterView(objId);
        for (const engine::Handle<engine::GameObject>& object : made) engine::Object::DestroyImmediate(object.Get());
    }

    // Creates an object, adds the view to it and registers the view under the id. Both the object
    // and the id are noted for TearDown. The returned pointer belongs to the object and is good
    // until the case ends.
    template <class View>
    View* Register(int32_t objId, const char* name) {
        engine::GameObject* object = made.emplace_back(engine::GameObject::Create(name)).Get();
        auto* view = object->AddComponent<View>();
        ObjViewRegistry::Instance().RegisterView(objId, view);
        registered.push_back(objId);
        return view;
    }
    LevelView* Spawn(int32_t objId) { return Register<LevelView>(objId, "level view"); }

    tolvan::testing::LogCapture log;
    std::vector<engine::Handle<engine::GameObject>> made;
    std::vector<int32_t> registered;
};

TEST_F(ObjViewHandlersTest, DispatchFillsParametersByFieldName) {
    LevelView* view = Spawn(7);
    // The message holds objId 7 and level 12, while the handler takes level first. Filling by
    // position would give lastLevel 7; filling by name gives 12. The separate argument 7 picks the
    // view.
    ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(7, 12), 7);
    EXPECT_EQ(view->calls, 1);
    EXPECT_EQ(view->lastLevel, 12);
    EXPECT_EQ(view->lastId, 7);
}

TEST_F(ObjViewHandlersTest, AMethodWithTwoMarksHandlesBothMessageClasses) {
    const std::vector<RPCAttribute> marks = RPCAttribute::Of(ObjViewHandlers::Table(), "TwoMarkView", "OnGone");
    ASSERT_EQ(marks.size(), 2u);
    // The marks do not come back in the order of registration: FertilizePlotRequestModule was
    // registered first but is listed second.
    EXPECT_STREQ(marks[0].ModuleType().name, "BuildingRepairRequestModule");
    EXPECT_STREQ(marks[1].ModuleType().name, "FertilizePlotRequestModule");
    auto* view = Register<TwoMarkView>(909, "two marks");
    ObjView::Dispatch(protocol::FertilizePlotRequestModule(909), 909);
    ObjView::Dispatch(protocol::BuildingRepairRequestModule(909), 909);
    EXPECT_EQ(view->gone, (std::vector<int32_t>{909, 909}));
    // OnLevel is a handler of LevelView, so the lookup has to match the class name as well as the
    // method name.
    EXPECT_TRUE(RPCAttribute::Of(ObjViewHandlers::Table(), "TwoMarkView", "OnLevel").empty());
}

TEST_F(ObjViewHandlersTest, DerivedClassKeepsTheBaseHandler) {
    // Had the later registration replaced the entry, it would name OnLevelAgain and
    // DerivedLevelView here.
    const ObjViewHandlers::Entry* entry =
        ObjViewHandlers::Table().Find(protocol::PlayerLevelUpdatedResponseModule::kInfo);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->methodName, "OnLevel");
    EXPECT_EQ(entry->viewTypeName, "LevelView");
}

TEST_F(ObjViewHandlersTest, UnrelatedSecondHandlerIsAProgrammingError) {
    try {
        ObjView::RegisterModules<RivalView>("RivalView");
        FAIL() << "expected the duplicate to be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Duplicate message handler");
    }
    // The exception text names no types; the log entry is where both classes can be read.
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "A handler for message type 'PlayerLevelUpdatedResponseModule is already registered! "
                             "Existing handler is on type 'LevelView' while new handler is on type 'RivalView'"));
}

struct BindingCase {
    const char* name;
    // Performs the faulty registration on the registrar it is given and returns what Handle
    // returned.
    std::function<bool(ObjViewHandlers::Registrar<BadBindingView>&)> bind;
    const char* loggedAtRegistration;
    // What delivery logs when it drops the message; none when the handler can still be called.
    const char* loggedAtDelivery;
};

class BindingMismatchTest : public ObjViewHandlersTest, public ::testing::WithParamInterface<BindingCase> {};

// A wrong binding is logged at start-up and kept; delivery calls it only when every parameter
// can be read from a field of its own type.
TEST_P(BindingMismatchTest, IsLoggedAtRegistrationAndAgainWhenItCannotBeCalled) {
    // A local table keeps the faulty entries out of the shared one, where they would stay for
    // later cases.
    ObjViewHandlers table;
    ObjViewHandlers::Registrar<BadBindingView> registrar(table, "BadBindingView");
    // Handle returns true even for a mismatch, so the log is the only sign of it at this stage.
    EXPECT_TRUE(GetParam().bind(registrar));
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().loggedAtRegistration)) << log.Output();

    // This object bypasses Register and has no id, so TearDown does not know it and the case
    // destroys it itself.
    engine::GameObject* object = engine::GameObject::Create("bad binding");
    auto* view = object->AddComponent<BadBindingView>();
    const ObjViewHandlers::Entry* entry = table.Find(protocol::EmoteResponseModule::kInfo);
    ASSERT_NE(entry, nullptr);
    // invoke returns true for a dropped message too; the call counter and the log tell a drop from
    // a delivery.
    EXPECT_TRUE(entry->invoke(*view, protocol::EmoteResponseModule(5, 77)));
    const bool dropped = GetParam().loggedAtDelivery != nullptr;
    EXPECT_EQ(view->calls, dropped ? 0 : 1);
    if (dropped) {
        EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().loggedAtDelivery)) << log.Output();
    }
    engine::Object::DestroyImmediate(object);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindingMismatchTest,
    ::testing::Values(
        BindingCase{"ParameterCount",
                    [](auto& r) {
                        // The message has objId and emoteDescId but the method takes one
                        // parameter. That parameter can still be read, so the call goes through
                        // and calls becomes 1.
                        return r.template Handle<protocol::EmoteResponseModule>("TooFew", &BadBindingView::TooFew,
                                                                                {"objId"});
                    },
                    "Amount of parameters for network message EmoteResponseModule and corresponding handler method "
                    "do not match!",
                    nullptr},
        BindingCase{"UnknownFieldName",
                    [](auto& r) {
                        // Field names are case sensitive: the field is emoteDescId, so emoteDescID
                        // finds nothing and the message is dropped.
                        return r.template Handle<protocol::EmoteResponseModule>(
                            "UnknownName", &BadBindingView::UnknownName, {"objId", "emoteDescID"});
                    },
                    "Parameter emoteDescID not found in handler method for network message EmoteResponseModule!",
                    "Field Info is NULL for message: EmoteResponseModule for parameter: emoteDescID in ObjView: "
                    "BadBindingView"},
        BindingCase{"WrongFieldType",
                    [](auto& r) {
                        // The name is right but the second parameter is int64_t, unlike the field.
                        // The value is not widened; the message is dropped.
                        return r.template Handle<protocol::EmoteResponseModule>("WrongType", &BadBindingView::WrongType,
                                                                                {"objId", "emoteDescId"});
                    },
                    "Parameter types for network message EmoteResponseModule and corresponding handler method do not "
                    "match!",
                    "Parameter type does not match for parameter: emoteDescId"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjViewHandlersTest, MessageWithoutHandlerIsDroppedWithAWarning) {
    // A view exists for id 3, so the missing handler is the only reason for the drop.
    Spawn(3);
    ObjView::Dispatch(protocol::CancelActivityResponseModule(), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "No method handler implemented for module type CancelActivityResponseModule"));
}

TEST_F(ObjViewHandlersTest, MessageForAnUnknownObjectIsDroppedWithAnError) {
    // No view has id 404, yet the error can name OnLevel because the handler is looked up by
    // message class.
    ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(404, 1), 404);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Error invoking message handling method 'OnLevel' but object is null with id 404"));
}

TEST_F(ObjViewHandlersTest, HandlerExceptionIsLoggedAndDoesNotPropagate) {
    LevelView* view = Spawn(9);
    protocol::FarmerNameChangeResponseModule message;
    message.objId = 9;
    message.name = "boom";
    EXPECT_NO_THROW(ObjView::Dispatch(message, 9));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error invoking message handling method 'OnName' on object"));
    // A second delivery to the same view shows that the exception disabled neither the handler nor
    // the view.
    message.name = "fine";
    ObjView::Dispatch(message, 9);
    EXPECT_EQ(view->lastName, "fine");
}

TEST_F(ObjViewHandlersTest, ViewOfAnotherClassIsRefused) {
    // The view is registered under its id without its handlers, so the message still leads to
    // LevelView's entry. RivalView has an OnLevel too, but the class of the view decides, not the
    // method name.
    Register<RivalView>(11, "rival");
    EXPECT_NO_THROW(ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(11, 3), 11));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the view is not a LevelView"));
}

}  // namespace
}  // namespace tolvan
