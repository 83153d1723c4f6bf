// Widgets driven through taps and typed text: toggles in a group, slider, input field,
// dropdown.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

class WidgetTest : public UiTest {};

// Three tabs in one group, with each value change logged as the tab's index and "+" for on or "-"
// for off. The log keeps the order of the callbacks across tabs, which separate flags could not
// show.
class ToggleGroupTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* tabs = Place("Tabs", canvasObject, Vector2(500, 500), Vector2(600, 100));
        group = tabs->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Centres at 100, 300 and 500 with a width of 180 leave gaps of 20, so a tap on one
            // tab's centre cannot hit its neighbour.
            GameObject* tab =
                Place("Tab" + std::to_string(i), tabs, Vector2(100.0f + 200.0f * i, 50), Vector2(180, 80));
            tab->AddComponent<Image>();
            Toggle* toggle = tab->AddComponent<Toggle>();
            toggle->SetGroup(group);
            toggle->onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
        Step();  // the group turns its first toggle on at start
        // Drops what the start-up step logged, so that the tests see just their own changes.
        changes.clear();
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, TappingATabTurnsTheOthersOffAndTheLastOneStaysOn) {
    EXPECT_TRUE(toggles[0]->isOn());
    TapCenterOf(toggles[2]->gameObject());
    // The tab being left reports off before the tapped one reports on.
    EXPECT_THAT(changes, ElementsAre("0-", "2+"));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    changes.clear();
    TapCenterOf(toggles[2]->gameObject());  // the only one on: stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // The listener is called with true even though the value ends as it began, so a listener must
    // cope with a repeated "on".
    EXPECT_THAT(changes, ElementsAre("2+"));
}

TEST_F(ToggleGroupTest, AllowSwitchOffAndSetWithoutNotify) {
    // With this set, tapping the tab that is on turns it off and leaves the group with none on,
    // which the previous test shows is refused otherwise.
    group->allowSwitchOff = true;
    TapCenterOf(toggles[0]->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
    changes.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    // The false argument keeps the listeners from being called, as the empty log below confirms.
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndClampsItsValue) {
    GameObject* object = Place("Volume", canvasObject, Vector2(500, 500), Vector2(400, 40));
    object->AddComponent<Image>();
    Slider* slider = object->AddComponent<Slider>();
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The slider is 400 wide around x = 500, so it spans 300 to 700. A press at 400 gives 0.25 of
    // 10, which is 2.5 and becomes 2; the move to 900 lies beyond 700 and is held at 10.
    Input::InjectPointerDown(Vector2(400, 500));  // a quarter along
    Step();
    Input::InjectPointerMove(Vector2(900, 500));  // past the end
    Step();
    Input::InjectPointerUp(0);
    Step();
    EXPECT_THAT(values, ElementsAre(2.0f, 10.0f));  // 2.5 rounds half to even
    // SetValue clamps to 0 and notifies, which adds the third entry counted at the end. The later
    // SetValueWithoutNotify adds none.
    slider->SetValue(-3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->SetValueWithoutNotify(5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWhileFocusedAndMasksPasswords) {
    GameObject* object = Place("Password", canvasObject, Vector2(500, 500), Vector2(400, 60));
    object->AddComponent<Image>();
    InputField* field = object->AddComponent<InputField>();
    GameObject* label = Place("Text", object, Vector2(200, 30), Vector2(400, 60));
    Text* text = label->AddComponent<Text>();
    field->textComponent = text;
    field->contentType = InputField::ContentType::Password;
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    Input::InjectText("ignored");  // not focused yet
    Step();
    EXPECT_EQ(field->text(), "");
    TapCenterOf(object);
    EXPECT_TRUE(field->isFocused());
    // The limit of 6 stops the text at "secret", so both 9s are dropped, and the backspace then
    // removes the 't'.
    Input::InjectText("secret99\b");
    Step();
    EXPECT_EQ(field->text(), "secre");
    // The label gets one asterisk per character, while the field keeps the real text and hands
    // that to onEndEdit.
    EXPECT_EQ(text->text(), "*****");
    // A tap elsewhere deselects it and ends the edit.
    Tap(Vector2(50, 50));
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("secre"));
}

TEST_F(WidgetTest, DropdownShowsTheChosenOptionInItsCaption) {
    GameObject* object = Place("Language", canvasObject, Vector2(500, 500), Vector2(300, 60));
    object->AddComponent<Image>();
    Dropdown* dropdown = object->AddComponent<Dropdown>();
    Text* caption = Place("Caption", object, Vector2(150, 30), Vector2(300, 60))->AddComponent<Text>();
    dropdown->captionText = caption;
    // Adding options refreshes the caption for the current value 0, so the caption has to be
    // assigned before this call for the next check to hold.
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Magyar"});
    EXPECT_EQ(caption->text(), "English");
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    TapCenterOf(object);
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Select(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "Magyar");
    // 99 is clamped to the last index, 2. That is already the value, so no second callback is
    // logged.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 2);
    // Skips the callback but still updates the caption.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(caption->text(), "Deutsch");
}

}  // namespace
}  // namespace tolvan::engine::testing
