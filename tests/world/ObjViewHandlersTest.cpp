// The table of object-view handlers: bindings are checked when a view class registers,
// and dispatch hands a message to the view of its object id with the fields as parameters.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "protocol/CancelActivityResponseModule.h"
#include "protocol/EmoteResponseModule.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "support/LogCapture.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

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
        if (name == "boom") throw std::runtime_error("handler failed");
        lastName = name;
    }

    static void RegisterHandlers(ObjViewHandlers::Registrar<LevelView>& r) {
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
    void OnLevelAgain(int32_t, int32_t) {}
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
    static void RegisterHandlers(ObjViewHandlers::Registrar<RivalView>& r) {
        r.Handle<protocol::PlayerLevelUpdatedResponseModule>("OnLevel", &RivalView::OnLevel, {"objId", "level"});
    }
};

class BadBindingView : public ObjView {
public:
    void TooFew(int32_t) {}
    void UnknownName(int32_t, int32_t) {}
    void WrongType(int32_t, int64_t) {}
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
        ObjViewRegistry::Instance().RegisterView(objId, view);
        return view;
    }

    tolvan::testing::LogCapture log;
};

TEST_F(ObjViewHandlersTest, DispatchFillsParametersByFieldName) {
    LevelView* view = Spawn(7);
    ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(7, 12), 7);
    EXPECT_EQ(view->calls, 1);
    EXPECT_EQ(view->lastLevel, 12);
    EXPECT_EQ(view->lastId, 7);
}

TEST_F(ObjViewHandlersTest, DerivedClassKeepsTheBaseHandler) {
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
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Duplicate message handler for PlayerLevelUpdatedResponseModule"));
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
                        return r.template Handle<protocol::EmoteResponseModule>("TooFew", &BadBindingView::TooFew,
                                                                                {"objId"});
                    },
                    "takes 1 parameters but message EmoteResponseModule has 2 fields"},
        BindingCase{"UnknownFieldName",
                    [](auto& r) {
                        return r.template Handle<protocol::EmoteResponseModule>(
                            "UnknownName", &BadBindingView::UnknownName, {"objId", "emoteDescID"});
                    },
                    "parameter 'emoteDescID' names no field of message EmoteResponseModule"},
        BindingCase{"WrongFieldType",
                    [](auto& r) {
                        return r.template Handle<protocol::EmoteResponseModule>("WrongType", &BadBindingView::WrongType,
                                                                                {"objId", "emoteDescId"});
                    },
                    "parameter 'emoteDescId' does not have the type of that field of message EmoteResponseModule"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjViewHandlersTest, MessageWithoutHandlerIsDroppedWithAWarning) {
    Spawn(3);
    ObjView::Dispatch(protocol::CancelActivityResponseModule(), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "No method handler implemented for module type CancelActivityResponseModule"));
}

TEST_F(ObjViewHandlersTest, MessageForAnUnknownObjectIsDroppedWithAnError) {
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
    message.name = "fine";
    ObjView::Dispatch(message, 9);
    EXPECT_EQ(view->lastName, "fine");
}

TEST_F(ObjViewHandlersTest, ViewOfAnotherClassIsRefused) {
    engine::GameObject* object = engine::GameObject::Create("rival");
    auto* rival = object->AddComponent<RivalView>();
    ObjViewRegistry::Instance().RegisterView(11, rival);
    EXPECT_NO_THROW(ObjView::Dispatch(protocol::PlayerLevelUpdatedResponseModule(11, 3), 11));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the view is not a LevelView"));
}

}  // namespace
}  // namespace tolvan
