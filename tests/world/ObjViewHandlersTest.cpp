// The table of object-view handlers: bindings are checked when a view class registers,
// and dispatch hands a message to the view of its object id with the fields as parameters.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "support/LogCapture.h"
#include "world/ObjView.h"
#include "world/ObjViewRegistry.h"

namespace tolvan {

namespace testmsg {

struct ObjectModule {
    int32_t objId = 0;
};
struct LevelModule : ObjectModule {
    int32_t level = 0;
    std::string reason;
};
struct NameModule : ObjectModule {
    std::string name;
};
struct OtherModule : ObjectModule {
    int64_t playerId = 0;
};
struct UnhandledModule : ObjectModule {};

}  // namespace testmsg

template <>
struct ModuleFields<testmsg::LevelModule> {
    static constexpr std::string_view Name = "LevelModule";
    static constexpr auto Fields =
        std::make_tuple(ModuleField{"objId", &testmsg::ObjectModule::objId},
                        ModuleField{"level", &testmsg::LevelModule::level},
                        ModuleField{"reason", &testmsg::LevelModule::reason});
};
template <>
struct ModuleFields<testmsg::NameModule> {
    static constexpr std::string_view Name = "NameModule";
    static constexpr auto Fields = std::make_tuple(ModuleField{"objId", &testmsg::ObjectModule::objId},
                                                   ModuleField{"name", &testmsg::NameModule::name});
};
template <>
struct ModuleFields<testmsg::OtherModule> {
    static constexpr std::string_view Name = "OtherModule";
    static constexpr auto Fields = std::make_tuple(ModuleField{"objId", &testmsg::ObjectModule::objId},
                                                   ModuleField{"playerId", &testmsg::OtherModule::playerId});
};
template <>
struct ModuleFields<testmsg::UnhandledModule> {
    static constexpr std::string_view Name = "UnhandledModule";
    static constexpr auto Fields = std::make_tuple(ModuleField{"objId", &testmsg::ObjectModule::objId});
};

namespace {

class LevelView : public ObjView {
public:
    using BaseView = ObjView;

    // Parameters in another order than the message's fields: binding is by name.
    void OnLevel(std::string reason, int32_t level, int32_t id) {
        lastReason = reason;
        lastLevel = level;
        lastId = id;
        ++calls;
    }
    void OnName(const std::string& name, int32_t) {
        if (name == "boom") throw std::runtime_error("handler failed");
        lastName = name;
    }

    static void RegisterHandlers(ObjViewHandlers::Registrar<LevelView>& r) {
        r.Handle<testmsg::LevelModule>("OnLevel", &LevelView::OnLevel, {"reason", "level", "objId"});
        r.Handle<testmsg::NameModule>("OnName", &LevelView::OnName, {"name", "objId"});
    }

    std::string lastReason;
    std::string lastName;
    int32_t lastLevel = 0;
    int32_t lastId = 0;
    int calls = 0;
};

// Derives from LevelView and handles the same message: accepted, the first handler stays.
class DerivedLevelView : public LevelView {
public:
    using BaseView = LevelView;
    void OnLevelAgain(int32_t, int32_t, std::string) {}
    static void RegisterHandlers(ObjViewHandlers::Registrar<DerivedLevelView>& r) {
        r.Handle<testmsg::LevelModule>("OnLevelAgain", &DerivedLevelView::OnLevelAgain, {"objId", "level", "reason"});
    }
};

// Not related to LevelView and claims its message.
class RivalView : public ObjView {
public:
    using BaseView = ObjView;
    void OnLevel(int32_t, int32_t, std::string) {}
    static void RegisterHandlers(ObjViewHandlers::Registrar<RivalView>& r) {
        r.Handle<testmsg::LevelModule>("OnLevel", &RivalView::OnLevel, {"objId", "level", "reason"});
    }
};

class BadBindingView : public ObjView {
public:
    void TooFew(int32_t) {}
    void UnknownName(int32_t, int64_t) {}
    void WrongType(int32_t, int32_t) {}
    static void RegisterHandlers(ObjViewHandlers::Registrar<BadBindingView>&) {}
};

class ObjViewHandlersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ObjView::RegisterModules<LevelView>("LevelView");
        ObjView::RegisterModules<DerivedLevelView>("DerivedLevelView");
    }

    LevelView* Spawn(int32_t objId) {
        engine::GameObject* object = engine::GameObject::Create("level view");
        auto* view = object->AddComponent<LevelView>();
        view->InitSpawn(objId);
        ObjViewRegistry::Instance().Register(objId, view);
        return view;
    }

    tolvan::testing::LogCapture log;
};

TEST_F(ObjViewHandlersTest, DispatchFillsParametersByFieldName) {
    LevelView* view = Spawn(7);
    testmsg::LevelModule message;
    message.objId = 7;
    message.level = 12;
    message.reason = "quest";
    ObjView::Dispatch(message, 7);
    EXPECT_EQ(view->calls, 1);
    EXPECT_EQ(view->lastLevel, 12);
    EXPECT_EQ(view->lastReason, "quest");
    EXPECT_EQ(view->lastId, 7);
}

TEST_F(ObjViewHandlersTest, DerivedClassKeepsTheBaseHandler) {
    const ObjViewHandlers::Entry* entry = ObjViewHandlers::Table().Find(typeid(testmsg::LevelModule));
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
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Duplicate message handler for LevelModule"));
}

struct BindingCase {
    const char* name;
    std::function<bool(ObjViewHandlers::Registrar<BadBindingView>&)> bind;
    const char* logged;
};

class BindingMismatchTest : public ObjViewHandlersTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BindingMismatchTest, IsLoggedAtRegistrationAndLeftOut) {
    ObjViewHandlers table;
    ObjViewHandlers::Registrar<BadBindingView> registrar(table, "BadBindingView");
    EXPECT_FALSE(GetParam().bind(registrar));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().logged)) << log.Output();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BindingMismatchTest,
    ::testing::Values(
        BindingCase{"ParameterCount",
                    [](auto& r) {
                        return r.template Handle<testmsg::OtherModule>("TooFew", &BadBindingView::TooFew, {"objId"});
                    },
                    "takes 1 parameters but message OtherModule has 2 fields"},
        BindingCase{"UnknownFieldName",
                    [](auto& r) {
                        return r.template Handle<testmsg::OtherModule>("UnknownName", &BadBindingView::UnknownName,
                                                                       {"objId", "playerID"});
                    },
                    "parameter 'playerID' names no field of message OtherModule"},
        BindingCase{"WrongFieldType",
                    [](auto& r) {
                        return r.template Handle<testmsg::OtherModule>("WrongType", &BadBindingView::WrongType,
                                                                       {"objId", "playerId"});
                    },
                    "parameter 'playerId' does not have the type of that field of message OtherModule"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjViewHandlersTest, MessageWithoutHandlerIsDroppedWithAWarning) {
    Spawn(3);
    ObjView::Dispatch(testmsg::UnhandledModule{}, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No method handler implemented for module type UnhandledModule"));
}

TEST_F(ObjViewHandlersTest, MessageForAnUnknownObjectIsDroppedWithAnError) {
    testmsg::LevelModule message;
    message.objId = 404;
    ObjView::Dispatch(message, 404);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Error invoking message handling method 'OnLevel' but object is null with id 404"));
}

TEST_F(ObjViewHandlersTest, HandlerExceptionIsLoggedAndDoesNotPropagate) {
    LevelView* view = Spawn(9);
    testmsg::NameModule message;
    message.objId = 9;
    message.name = "boom";
    EXPECT_NO_THROW(ObjView::Dispatch(message, 9));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error invoking message handling method 'OnName' on object"));
    message.name = "fine";
    ObjView::Dispatch(message, 9);
    EXPECT_EQ(view->lastName, "fine");
}

TEST_F(ObjViewHandlersTest, ViewOfAnotherClassIsRefused) {
    engine::GameObject* object = engine::GameObject::Create("rival");
    auto* rival = object->AddComponent<RivalView>();
    rival->InitSpawn(11);
    ObjViewRegistry::Instance().Register(11, rival);
    testmsg::LevelModule message;
    EXPECT_NO_THROW(ObjView::Dispatch(message, 11));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the view is not a LevelView"));
}

}  // namespace
}  // namespace tolvan
