// The marks fields carry for the authoring tools, and the editor aids as the client has them.

#include "core/util/InspectorAttributes.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/ClientTypes.h"
#include "core/util/EditorAids.h"
#include "core/util/GizmosTolvan.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

TEST(InspectorAttributesTest, ConstructorsGiveTheDefaultsTheInspectorExpects) {
    // A mark without a type means Visual; the client-side fields checked in the next test are
    // expected to carry that type.
    EXPECT_EQ(NoJSONAttribute().Type, NoJSONAttribute(AssetType::Visual).Type);
    EXPECT_EQ(NoJSONAttribute(AssetType::AI).Type, AssetType::AI);

    const TolvanShowIfAttribute one("CanRoam");
    EXPECT_EQ(one.Conditions, std::vector<std::string>{"CanRoam"});
    EXPECT_EQ(one.ConditionOperator, ConditionOperator::And);
    EXPECT_FALSE(one.Reversed);
    EXPECT_FALSE(one.ForceExpandClass);
    // The leading bool stands for ForceExpandClass, not for Reversed, which is easy to mix up at a
    // call.
    EXPECT_TRUE(TolvanShowIfAttribute(true, "CanRoam").ForceExpandClass);
    const TolvanShowIfAttribute either(ConditionOperator::Or, {"a", "b"});
    EXPECT_EQ(either.Conditions.size(), 2u);
    EXPECT_EQ(either.ConditionOperator, ConditionOperator::Or);

    const CommentAttribute comment;
    // Both are optionals, so a comment that sets no text can be told from one whose text is empty.
    EXPECT_FALSE(comment.StaticText.has_value());
    EXPECT_FALSE(comment.Color.has_value());
    EXPECT_EQ(DividerAttribute().ConditionOperator, ConditionOperator::And);
}

// The records' client-side fields are marked where their classes register; a repeated
// registration does not pile up marks.
TEST(InspectorAttributesTest, TheRecordsClientSideFieldsStayOutOfTheExport) {
    RegisterClientTypes();
    for (const char* field : {"locaName", "locaNamePlural", "SourceSheetName"}) {
        const auto mark = FieldMarkers::Find<NoJSONAttribute>("Tolvan.ObjDesc", field);
        ASSERT_TRUE(mark.has_value()) << field;
        EXPECT_EQ(mark->Type, AssetType::Visual);
    }
    EXPECT_TRUE(FieldMarkers::Find<NoJSONAttribute>("Tolvan.IconDesc", "BigIcon").has_value());
    // The counterpart: id belongs to the exported data and must not carry the mark.
    EXPECT_FALSE(FieldMarkers::Find<NoJSONAttribute>("Tolvan.ObjDesc", "id").has_value());
    // The field already has this kind of mark from the registration, so marking it again must
    // leave the count at one.
    FieldMarkers::Mark("Tolvan.ObjDesc", "locaName", NoJSONAttribute());
    EXPECT_EQ(FieldMarkers::Of("Tolvan.ObjDesc", "locaName").size(), 1u);
}

TEST(InspectorAttributesTest, AFlatCircleIsClosedAndKeepsTheGizmoColour) {
    std::vector<std::pair<engine::Vector3, engine::Vector3>> lines;
    std::vector<engine::Color> colours;
    // The sink is global and captures local vectors by reference, so it has to be taken out again
    // before the test ends; a later draw would otherwise write to vectors that are gone.
    GizmosTolvan::sink() = [&](const engine::Vector3& from, const engine::Vector3& to, const engine::Color& c) {
        lines.emplace_back(from, to);
        colours.push_back(c);
    };
    const engine::Color before = GizmosTolvan::color();
    GizmosTolvan::DrawFlatCircle({1, 2, 3}, 2.0f, engine::Color::green);
    GizmosTolvan::sink() = nullptr;

    // Asserted, because the checks below read the first and last element, which an empty list does
    // not have.
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.back().second, lines.front().first) << "the last segment ends where the first begins";
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].first, lines[i - 1].second);
    // The circle starts in the x direction from its centre, at 1 + 2 = 3, and keeps the centre's
    // height of 2.
    EXPECT_NEAR(lines.front().first.x, 3.0f, 1e-5f);
    EXPECT_NEAR(lines.front().first.y, 2.0f, 1e-5f);
    EXPECT_EQ(colours.front(), engine::Color::green);
    // The colour passed in holds for this one circle; the gizmo colour set before must be back
    // afterwards.
    EXPECT_EQ(GizmosTolvan::color(), before);
}

TEST(InspectorAttributesTest, TheEditorAidsHaveNothingToWorkOnInTheClient) {
    tolvan::testing::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Checked");
    // Made while the object is alive, so that the same handle can be checked before and after the
    // destruction without using the raw pointer again.
    const engine::Handle<engine::Object> handle(object);
    MissingScriptChecker::Check(handle, "script lost");
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
    engine::Object::DestroyImmediate(object);
    // Now the handle's object is gone, and the given message is logged as the error, once and
    // unchanged.
    MissingScriptChecker::Check(handle, "script lost");
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"script lost"});
    EXPECT_TRUE(AssetDatabaseHelper::FindAssetsByType<engine::GameObject>().empty());
}

}  // namespace
}  // namespace tolvan
