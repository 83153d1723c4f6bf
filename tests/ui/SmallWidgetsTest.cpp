// Preview models turned by dragging across a panel or by a slider.

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"
#include "ui/widgets/BtnGameObjectToggle.h"
#include "ui/widgets/PanelRotation.h"
#include "ui/widgets/SliderRotation.h"
#include "ui/widgets/ToggleAnimation.h"
#include "ui/widgets/ToggleIconColorizer.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Turns a preview model by panel drag or slider and checks which way it faces, then checks the
// toggle-driven widgets: an icon colourizer and a button that shows and hides an object. Facing is
// compared by applying the actual and the wanted rotation to the same axes, so two quaternions of
// opposite sign that mean the same rotation still match. Widgets that read their links on waking
// are assembled on an inactive object and then activated.
void ExpectFacing(const engine::GameObject* model, const engine::Quaternion& expected, const char* where) {
    // Two axes are needed: with the forward axis alone, a wrong roll around it would go unnoticed.
    for (const Vector3& axis : {Vector3(0, 0, 1), Vector3(0, 1, 0)}) {
        const Vector3 actual = model->transform()->rotation() * axis, wanted = expected * axis;
        EXPECT_NEAR(actual.x, wanted.x, 1e-4f) << where;
        EXPECT_NEAR(actual.y, wanted.y, 1e-4f) << where;
        EXPECT_NEAR(actual.z, wanted.z, 1e-4f) << where;
    }
}

class SmallWidgetsTest : public engine::testing::UiTest {
protected:
    // Plays a whole drag as begin, a single move and end. The same event data is reused, so the
    // end carries the final position, and y stays at 50 so that only the horizontal distance
    // counts.
    void Drag(PanelRotation* panel, float fromX, float toX) {
        engine::PointerEventData data;
        data.position = Vector2(fromX, 50);
        panel->OnBeginDrag(data);
        data.position = Vector2(toX, 50);
        panel->OnDrag(data);
        panel->OnEndDrag(data);
    }
};

TEST_F(SmallWidgetsTest, DraggingAcrossThePanelTurnsTheModelAndASecondDragContinues) {
    engine::GameObject* model = engine::GameObject::Create("Preview");
    auto* panel = Place("Panel", canvasObject, Vector2(200, 200), Vector2(400, 100))->AddComponent<PanelRotation>();
    panel->SetRotatingObject(model);
    Drag(panel, 300, 100);  // half the width to the left
    // The drag covers 200 of the panel's 400 units to the left, and a full width is a full turn:
    // 200 / 400 * 360 = 180.
    EXPECT_FLOAT_EQ(panel->angle(), 180);
    ExpectFacing(model, engine::Quaternion::Euler(0, 180, 0), "half a width left");
    Drag(panel, 100, 200);
    // Moving 100 units right takes back a quarter turn, 180 - 90 = 90. Starting over from 0 would
    // give a different angle.
    EXPECT_FLOAT_EQ(panel->angle(), 90) << "continues from where the first drag ended";
    ExpectFacing(model, engine::Quaternion::Euler(0, 90, 0), "then a quarter right");
}

TEST_F(SmallWidgetsTest, TheStartTiltStaysWhileTheModelTurns) {
    engine::GameObject* model = engine::GameObject::Create("Tilted");
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(20, 45, 0));
    auto* panel = Place("Panel", canvasObject, Vector2(200, 200), Vector2(400, 100))->AddComponent<PanelRotation>();
    panel->SetRotatingObject(model);
    // Handing over the model drops its own 45 degrees around y but keeps the 20 around x.
    ExpectFacing(model, engine::Quaternion::Euler(20, 0, 0), "the turn starts at angle 0");
    // SetAngle is absolute: the 30 replaces the y turn and is combined with the kept tilt.
    panel->SetAngle(30);
    ExpectFacing(model, engine::Quaternion::Euler(20, 30, 0), "tilt kept");
}

TEST_F(SmallWidgetsTest, ASliderAtAQuarterTurnsTheModelToNinetyDegrees) {
    engine::GameObject* model = engine::GameObject::Create("Preview");
    engine::GameObject* control = Place("Slider", canvasObject, Vector2(200, 200), Vector2(400, 20));
    auto* slider = control->AddComponent<engine::Slider>();
    auto* rotation = control->AddComponent<SliderRotation>();
    // The model is linked after the component was added, so the widget has to look it up when the
    // value changes. A quarter of the slider then gives 0.25 * 360 = 90 degrees.
    rotation->rotatingObject = engine::Handle<engine::GameObject>(model);
    slider->SetValue(0.25f);
    ExpectFacing(model, engine::Quaternion::Euler(0, 90, 0), "a quarter");
}

TEST_F(SmallWidgetsTest, AColourizerFollowsTheTogglesStateNotTheReportedValue) {
    engine::GameObject* control = Place("Toggle", canvasObject, Vector2(200, 200), Vector2(40, 40));
    // Kept inactive until the icon is linked, since the first colouring happens on activation and
    // without an icon would end in the error tested below.
    control->SetActive(false);
    auto* toggle = control->AddComponent<engine::Toggle>();
    auto* colorizer = control->AddComponent<ToggleIconColorizer>();
    colorizer->Icon = Place("Icon", control, Vector2(20, 20), Vector2(20, 20))->AddComponent<engine::Image>();
    control->SetActive(true);
    EXPECT_EQ(colorizer->Icon->color(), colorizer->ColorUnselected) << "coloured once at creation";
    // The state is set silently and the event then reports the opposite value. Only a colourizer
    // that asks the toggle itself ends up with the selected colour.
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.Invoke(false);
    EXPECT_EQ(colorizer->Icon->color(), colorizer->ColorSelected);
}

TEST_F(SmallWidgetsTest, AColourizerWithoutToggleOrIconSaysSo) {
    // Must exist before the components are added, because the first error is logged while the lone
    // colourizer is being attached.
    LogCapture log;
    engine::GameObject* lone = Place("Lone", canvasObject, Vector2(200, 200), Vector2(40, 40));
    lone->AddComponent<ToggleIconColorizer>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find toggle component."));
    engine::GameObject* control = Place("Bare", canvasObject, Vector2(200, 200), Vector2(40, 40));
    // Here the toggle is present and only the icon is left out, so activation gets past the first
    // check and reaches the second error.
    control->SetActive(false);
    control->AddComponent<engine::Toggle>();
    control->AddComponent<ToggleIconColorizer>();
    control->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ColorizedToggleIcon: No icon linked. Couldn't colorize icon. "));
}

TEST_F(SmallWidgetsTest, AButtonShowsAndHidesItsObject) {
    // Placed well away from the button: a 100 by 100 panel at 600 cannot cover an 80 by 40 button
    // at 200, so the second tap still lands on the button while the panel is visible.
    engine::GameObject* target = Place("Panel", canvasObject, Vector2(600, 600), Vector2(100, 100));
    engine::GameObject* control = Place("Button", canvasObject, Vector2(200, 200), Vector2(80, 40));
    // The button, the target and the hide flag must all be set before activation, because the flag
    // is applied on waking.
    control->SetActive(false);
    control->AddComponent<engine::Image>();
    auto* toggle = control->AddComponent<BtnGameObjectToggle>();
    toggle->toggleButton = control->AddComponent<TolvanButton>();
    toggle->objectToToggle = target;
    toggle->HideObjectOnAwake = true;
    control->SetActive(true);
    // Hidden by the flag alone, before any tap; the two taps then show the object and hide it
    // again.
    EXPECT_FALSE(target->activeSelf());
    Step(2.0);
    TapCenterOf(control);
    EXPECT_TRUE(target->activeSelf());
    Step(2.0);
    TapCenterOf(control);
    EXPECT_FALSE(target->activeSelf());
}

}  // namespace
}  // namespace tolvan::testing
