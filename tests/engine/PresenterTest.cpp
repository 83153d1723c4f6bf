// The headless presenter: what it prints for a small scene, frame by frame.

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One canvas with five elements the presenter prints: a slider, its label, a hint, a filled image
// and a toggle. The tests that expect five lines or five snapshot entries count on this scene.
class PresenterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The canvas's name becomes the first part of each printed path.
        canvasObject->SetName("IntroScreen");
        GameObject* bar = Place("LoadingBar", canvasObject, Vector2(960, 100), Vector2(800, 40));
        slider = bar->AddComponent<Slider>();
        GameObject* label = Place("Label", bar, Vector2(400, 20), Vector2(800, 40));
        message = label->AddComponent<Text>();
        message->SetText("Authentication... 8%");
        // A slider prints its value as a percentage, so 0.08 gives 8%. It is a line of its own
        // beside the label, whose text happens to name the same number.
        slider->SetValue(0.08f);
        GameObject* hint = Place("Hint", canvasObject, Vector2(960, 600), Vector2(800, 100));
        hintGroup = hint->AddComponent<CanvasGroup>();
        hintText = hint->AddComponent<Text>();
        // Colour tags are dropped and a line break becomes " / ", so each element stays on one
        // line of output.
        hintText->SetText("Water your <color=#00FFFF>crops</color>\nevery day");
        GameObject* fill = Place("Energy", canvasObject, Vector2(100, 1000), Vector2(50, 50));
        energy = fill->AddComponent<Image>();
        energy->type = Image::Type::Filled;
        energy->SetFillAmount(0.5f);
        GameObject* mute = Place("Mute", canvasObject, Vector2(1800, 1000), Vector2(50, 50));
        mute->AddComponent<Toggle>()->SetIsOnWithoutNotify(true);
        // Enabled only once the scene is built, so the first Step prints all of it as new.
        UiPresenter::Enable(out);
    }
    // Empties the stream after reading it, so each call returns only what was printed since the
    // last one. Tests call it once after the first Step just to discard the opening lines.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        out.str("");
        return lines;
    }

    std::ostringstream out;
    Slider* slider = nullptr;
    Text* message = nullptr;
    CanvasGroup* hintGroup = nullptr;
    Text* hintText = nullptr;
    Image* energy = nullptr;
};

TEST_F(PresenterTest, PrintsWhatIsVisibleThenOnlyWhatChanged) {
    Step();
    EXPECT_THAT(TakeLines(),
                ElementsAre("IntroScreen/LoadingBar: 8%", "IntroScreen/LoadingBar/Label: Authentication... 8%",
                            "IntroScreen/Hint: Water your crops / every day", "IntroScreen/Energy: 50%",
                            "IntroScreen/Mute: [x]"));
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());

    // The other three elements stay as they were and must not show up again below.
    message->SetText("Checking assets... 40%");
    slider->SetValue(0.4f);
    Step();
    EXPECT_THAT(TakeLines(),
                ElementsAre("IntroScreen/LoadingBar: 40%", "IntroScreen/LoadingBar/Label: Checking assets... 40%"));
}

TEST_F(PresenterTest, InvisibleElementsAreHiddenOnceAndNotPrinted) {
    Step();
    TakeLines();
    hintGroup->SetAlpha(0.0f);
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("IntroScreen/Hint: (hidden)"));
    // A change made while hidden prints nothing, but it is not lost: when the hint returns, its
    // line shows the new text.
    hintText->SetText("Another hint");
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
    // Even an alpha of 0.01 counts as visible, since only a fully transparent group was hidden.
    hintGroup->SetAlpha(0.01f);
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("IntroScreen/Hint: Another hint"));

    // Turning off the canvas hides its five elements at once, and each prints its own hidden line.
    canvasObject->GetComponent<Canvas>()->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeLines().size(), 5u);
    EXPECT_THAT(UiPresenter::Snapshot(), IsEmpty());
}

TEST_F(PresenterTest, NothingIsPrintedWhileDisabled) {
    UiPresenter::Disable();
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
    // Snapshot reads the scene directly and works whether or not printing is enabled.
    EXPECT_EQ(UiPresenter::Snapshot().size(), 5u);
}

TEST_F(PresenterTest, AChangeOfTheActiveSceneIsShownOnce) {
    Step();
    TakeLines();
    Scene farm = SceneManager::CreateScene("Farm");
    // The canvas stays visible and unchanged, so the scene's line is the only one.
    SceneManager::SetActiveScene(farm);
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("scene: Farm"));
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(PresenterTest, SummariesPrintWhenTheyChangeTheWorldsFirst) {
    std::string download, world;
    // The presenter keeps the function and calls it again on later frames, so changing the string
    // is enough to change the summary. It refers to locals of this test and must be removed before
    // they go.
    UiPresenter::SetSummary("download", [&] { return download; });
    UiPresenter::SetWorldSummary([&] { return world; });
    Step();
    TakeLines();
    download = "Tutorial 1/2";
    world = "FarmerView 1";
    Step();
    // The download was registered first, yet the world's line comes before it.
    EXPECT_THAT(TakeLines(), ElementsAre("world: FarmerView 1", "download: Tutorial 1/2"));
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
    UiPresenter::SetSummary("download", [] { return std::string("All 0/3"); });
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("download: All 0/3")) << "a second call replaces the source";
    // A null function removes the source, and the removal prints no line.
    UiPresenter::SetSummary("download", nullptr);
    UiPresenter::SetWorldSummary(nullptr);
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(PresenterTest, ClipsThatStartToPlayAreALineEachByTheirMixerGroup) {
    Step();
    TakeLines();
    // playOnAwake is off so that the clips start with the Play calls below, in a known order.
    auto sound = [](const char* name, const char* group) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = AudioClip::Create(name, 5.0f);
        source->outputAudioMixerGroup = AudioMixer::Default()->FindGroup(group);
        return source;
    };
    AudioSource* music = sound("farm_theme", "music");
    AudioSource* click = sound("tap", "effects");
    music->Play();
    click->Play();
    click->SetVolume(0.5f);
    Step();
    // The mixer group chooses the word: the music group prints "music" and the effects group
    // "sound". The volume change made before the Step adds no line.
    EXPECT_THAT(TakeLines(), ElementsAre("audio: music farm_theme", "audio: sound tap"));
    // Only starts are reported, so stopping a clip is silent.
    click->Stop();
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());
}

}  // namespace
}  // namespace tolvan::engine::testing
