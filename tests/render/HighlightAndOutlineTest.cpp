// The two ways of drawing attention to an object: the glow on its own materials (eased in
// and out, shared materials back once it is off) and a camera's outline, recorded as a
// command buffer that runs before the image effects and laid over the image afterwards.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/TweenManager.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/IInteractive.h"
#include "render/highlight/HighlightingControl.h"
#include "render/highlight/OutlineExcluder.h"
#include "render/highlight/OutlinePostProcessor.h"
#include "render/highlight/OutlinePostprocessorRenderer.h"

namespace tolvan::testing {
namespace {

using engine::RenderCommandKind;

// One list for all views in a test, so its order is the order of the calls across objects. It is a
// function-local static and outlives a test, which is why the fixture clears it both before and
// after.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Stands for an object's view: hears each glow value.
class ListeningView : public engine::Component, public IInteractive {
public:
    void Highlight() override {}
    void Dehighlight() override {}
    // std::to_string writes six decimals, so a glow of 0.15 on "Plant" is heard as
    // "Plant=0.150000".
    void OnHighlightingChanged(float value) override { Heard().push_back(name() + "=" + std::to_string(value)); }
    void OnSwipe(const IDraggable&, std::function<void(bool)>) override {}
    bool IsSwipeValid(const IDraggable&) const override { return false; }
};

// Writing the float, even as 0, is what gives the material the "_Highlighting" property; without
// `glows` the material lacks it. Each call makes a new material, so tests can tell shared ones
// from copies by pointer.
std::shared_ptr<engine::Material> MaterialNamed(const std::string& name, bool glows = false) {
    auto material = std::make_shared<engine::Material>("Tolvan/Vertex Color Diffuse");
    material->name = name;
    if (glows) material->SetFloat("_Highlighting", 0.0f);
    return material;
}

// Owns the root objects of a test and resets the engine's static state after it, because tweens,
// blits, frame records and screen size would otherwise carry over into the next test.
class HighlightAndOutlineTest : public ::testing::Test {
protected:
    HighlightAndOutlineTest() { Heard().clear(); }
    ~HighlightAndOutlineTest() override {
        // Roots go in the reverse of the order they were made, and children go with their root.
        // Because `made` holds no children, a test may destroy a child itself without it being
        // visited again here.
        for (auto it = made.rbegin(); it != made.rend(); ++it) engine::Object::DestroyImmediate(*it);
        engine::TweenManager::Reset();
        engine::Graphics::ClearBlits();
        engine::Camera::ClearFrameRecords();
        engine::Screen::Reset();
        Heard().clear();
    }
    // Only an object without a parent is entered in `made`; one with a parent is left to that
    // parent's destruction.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        else made.push_back(object);
        return object;
    }
    // Puts the renderer on a child object of its own, so it can be recognised by object name as
    // well as by material name. The position of a material in the list is the submesh index that
    // the outline reports.
    engine::MeshRenderer* Drawn(const std::string& name, engine::GameObject* parent,
                                std::vector<std::shared_ptr<engine::Material>> materials) {
        auto* renderer = Make(name, parent)->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    engine::Camera* MakeCamera() {
        // The resolution is set before the camera exists. It is deliberately not 1920 wide, so the
        // buffer size test can tell a fixed reference width from the real one.
        engine::Screen::SetResolution(1600, 900);
        return Make("Main Camera")->AddComponent<engine::Camera>();
    }

    std::vector<engine::GameObject*> made;
};

TEST_F(HighlightAndOutlineTest, TheGlowWritesOwnCopiesAboveTheThresholdAndGivesBackTheSharedOnesAtIt) {
    engine::GameObject* plant = Make("Plant");
    plant->AddComponent<ListeningView>();
    auto glowing = MaterialNamed("Leaves", true);
    auto plain = MaterialNamed("Stem");
    engine::MeshRenderer* leaves = Drawn("Leaves", plant, {glowing, plain});
    engine::MeshRenderer* stem = Drawn("Stem", plant, {plain});
    // The count is read straight after this line with no frame in between, so both renderers have
    // to be in place by now.
    auto* glow = plant->AddComponent<HighlightingControl>();

    EXPECT_EQ(glow->highlightingRendererCount(), 1u);
    EXPECT_TRUE(glowing->IsKeywordEnabled(HighlightingControl::HighlightableKeyword));
    // The plain material gets the keyword although it has no glow property. It sits in the second
    // slot of the leaves as well as on the stem, so this check does not tell which renderer passed
    // it on.
    EXPECT_TRUE(plain->IsKeywordEnabled(HighlightingControl::HighlightableKeyword));

    glow->SetHighlightingImmediately(0.15f);
    // Slot 0 now holds a copy belonging to this renderer. The value is written there, so other
    // objects drawn with the same shared material would not start to glow.
    EXPECT_TRUE(leaves->OwnsMaterial(0));
    EXPECT_FLOAT_EQ(leaves->sharedMaterials()[0]->GetFloat("_Highlighting"), 0.15f);
    EXPECT_FLOAT_EQ(glowing->GetFloat("_Highlighting"), 0.0f) << "the shared material stays as it was";
    EXPECT_FALSE(stem->OwnsMaterial(0)) << "a renderer without the property is not touched";
    ASSERT_EQ(HighlightingControl::highlightedObjects().size(), 1u);

    // Exactly the threshold: still tracked, but drawn as off.
    glow->SetHighlightingImmediately(HighlightingControl::Threshold);
    EXPECT_EQ(HighlightingControl::highlightedObjects().size(), 1u);
    EXPECT_FALSE(leaves->OwnsMaterial(0));
    // Compared by pointer: the renderer has the very same shared material again, not a copy with
    // equal values.
    EXPECT_EQ(leaves->sharedMaterials()[0], glowing);

    // With false there is no tween: the value is 0 at once, and the object leaves the tracked list
    // without a tick.
    glow->Dehighlight(false);
    EXPECT_TRUE(HighlightingControl::highlightedObjects().empty());
    // Each set is heard once with the value as given. The threshold arrives as 0.010000, not as 0,
    // even though it is drawn as off.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Plant=0.150000", "Plant=0.010000", "Plant=0.000000"}));
}

TEST_F(HighlightAndOutlineTest, TheGlowEasesOverATenthOfASecondAndAllAreTurnedOffFromTheLastEntered) {
    std::vector<HighlightingControl*> glows;
    for (const char* name : {"First", "Second"}) {
        engine::GameObject* object = Make(name);
        object->AddComponent<ListeningView>();
        Drawn("Model", object, {MaterialNamed("Skin", true)});
        glows.push_back(object->AddComponent<HighlightingControl>());
    }
    // The order of these two calls is the order of entry, on which the reversed order further down
    // depends.
    glows[0]->FadeInHighlighting();
    glows[1]->FadeInHighlighting();
    // Half of the tenth of a second. The checks only ask for a value strictly between off and
    // full, so they hold for any easing curve that stays between its ends.
    engine::TweenManager::Tick(0.05f, 0.05f);
    const float halfway = glows[0]->currentHighlighting();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, HighlightingControl::HighlightedValue);
    // The total is now 0.15 s, past the end of the tween, and the value stops at the full glow
    // instead of overshooting.
    engine::TweenManager::Tick(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(glows[1]->currentHighlighting(), HighlightingControl::HighlightedValue);

    // The ticks above have already reported values on the way up; they are dropped so that only
    // the switching off is heard.
    Heard().clear();
    HighlightingControl::DehighlightAll(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Second=0.000000", "First=0.000000"}));
    EXPECT_TRUE(HighlightingControl::highlightedObjects().empty());

    glows[0]->FadeInHighlighting();
    engine::TweenManager::Tick(0.2f, 0.2f);
    // With true the glow is eased out. Nothing has ticked since the call, so the value is still
    // full; the 0.2 s tick further down covers the whole tween and brings it to 0.
    HighlightingControl::DehighlightAll(true);
    EXPECT_FLOAT_EQ(glows[0]->currentHighlighting(), HighlightingControl::HighlightedValue)
        << "a tween starts from the current value";
    engine::TweenManager::Tick(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(glows[0]->currentHighlighting(), 0.0f);
}

// The children of the house are, in order, Walls, Shadow, GroundPatch, Base, Smoke, Sign and Door.
// Three of them are expected in the outline, and the order of creation matters for the sibling
// index checked below.
TEST_F(HighlightAndOutlineTest, TheOutlineLeavesOutShadowsGroundParticlesAndExcludedPartsAndPutsThemBack) {
    engine::Camera* camera = MakeCamera();
    OutlinePostProcessor* outline = OutlinePostProcessor::Instance(camera);
    // Asking again for the same camera gives the same processor instead of adding a second one.
    ASSERT_EQ(OutlinePostProcessor::Instance(camera), outline);

    engine::GameObject* house = Make("House");
    engine::MeshRenderer* walls = Drawn("Walls", house, {MaterialNamed("Brick"), MaterialNamed("Roof"),
                                                         MaterialNamed("Window")});
    walls->gameObject()->AddComponent<OutlineExcluder>();
    auto* submeshes = walls->GetComponent<OutlineExcluder>();
    // The node itself stays in and only submesh 1 is dropped. Awake is called by hand after the
    // flags are set, so that it sees these values and not the defaults.
    submeshes->ExcludeNode = false;
    submeshes->ExcludeSubmesh = true;
    submeshes->ExcludeSubmesh1 = true;
    submeshes->Awake();
    // Shadow and GroundPatch have ordinary material names, so their object names are what leaves
    // them out. Base is the opposite case: an ordinary object name with a ground material.
    Drawn("Shadow", house, {MaterialNamed("Blob")});
    Drawn("GroundPatch", house, {MaterialNamed("Grass")});
    engine::MeshRenderer* earth = Drawn("Base", house, {MaterialNamed("GroundEarthDark")});
    engine::MeshRenderer* smoke = Drawn("Smoke", house, {MaterialNamed("Smoke")});
    smoke->gameObject()->AddComponent<engine::ParticleSystem>();
    engine::GameObject* sign = Make("Sign", house);
    // An excluder with its default flags takes out the whole node, so the board under the sign is
    // gone from the outline too.
    sign->AddComponent<OutlineExcluder>();
    Drawn("Board", sign, {MaterialNamed("Wood")});
    engine::MeshRenderer* door = Drawn("Door", house, {MaterialNamed("Oak")});

    outline->HighlightObject(house);
    ASSERT_EQ(outline->highlightedObjects().size(), 1u);
    // This refers into the processor's own list, which the next HighlightObject changes; the check
    // after the second call therefore reads the list afresh.
    const auto& infos = outline->highlightedObjects()[0].second.RendererInfos;
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Renderer.Get(), walls);
    // Three materials give submeshes 0, 1 and 2, and the excluder removes 1.
    EXPECT_EQ(infos[0].SubmeshIndices, (std::vector<int>{0, 2}));
    EXPECT_EQ(infos[1].Renderer.Get(), earth);
    EXPECT_TRUE(infos[1].SubmeshIndices.empty()) << "kept, with nothing to draw";
    EXPECT_EQ(infos[2].Renderer.Get(), door);
    EXPECT_EQ(sign->transform()->parent(), house->transform());
    EXPECT_EQ(sign->transform()->GetSiblingIndex(), 5) << "the excluded part is back in its place";

    int draws = 0;
    for (const auto& command : outline->commandBuffer()->commands()) {
        if (command.kind == RenderCommandKind::DrawRenderer) ++draws;
    }
    // One draw per submesh left: two for the walls, none for the base and one for the door.
    EXPECT_EQ(draws, 3);

    // Outlining again replaces the entry with the list of the second call.
    engine::Object::DestroyImmediate(door->gameObject());
    outline->HighlightObject(house);
    ASSERT_EQ(outline->highlightedObjects().size(), 1u);
    EXPECT_EQ(outline->highlightedObjects()[0].second.RendererInfos.size(), 2u);
}

TEST_F(HighlightAndOutlineTest, TheBufferBlursAtAQuarterOf1920AndDetachesWithItsLastTarget) {
    engine::Camera* camera = MakeCamera();
    OutlinePostProcessor* outline = OutlinePostProcessor::Instance(camera);
    engine::GameObject* well = Make("Well");
    Drawn("Stones", well, {MaterialNamed("Stone")});

    outline->HighlightObject(well);
    EXPECT_TRUE(outline->bufferEnabled());
    EXPECT_TRUE(outline->ppRenderer()->enabled());
    ASSERT_EQ(camera->GetCommandBuffers(engine::CameraEvent::BeforeImageEffects).size(), 1u);
    const auto& commands = outline->commandBuffer()->commands();
    // Guards the index used below: command 1 is the one whose size is checked.
    ASSERT_GE(commands.size(), 3u);
    // The size comes from a width of 1920 at the screen's 16:9 shape, so 1920 x 1080 divided by 4
    // gives 480 x 270. A quarter of the real 1600 x 900 would be 400 x 225.
    EXPECT_EQ(commands[1].width, 480);
    EXPECT_EQ(commands[1].height, 270);
    int blurs = 0;
    for (const auto& command : commands) {
        // Pass 3 is counted as the blur. The default setting gives one such blit, and zero
        // iterations give none.
        if (command.kind == RenderCommandKind::Blit && command.shaderPass == 3) ++blurs;
    }
    EXPECT_EQ(blurs, 1);

    // Without blur the silhouette is only copied down.
    outline->blurIterations = 0;
    // The commands are recorded when an object is outlined, so the object is outlined again for
    // the new setting to show in the buffer.
    outline->HighlightObject(well);
    bool plainCopy = false;
    for (const auto& command : outline->commandBuffer()->commands()) {
        // A blit without a material changes nothing on the way, which makes it the plain copy that
        // replaces the blur.
        if (command.kind == RenderCommandKind::Blit && command.material == nullptr) plainCopy = true;
        EXPECT_NE(command.shaderPass, 3);
    }
    EXPECT_TRUE(plainCopy);

    // A frame runs the buffer before the image effects and lays the outline over the image.
    engine::Camera::RenderFrame();
    ASSERT_FALSE(engine::Camera::frameRecords().empty());
    const auto& ran = engine::Camera::frameRecords().back().buffersRun;
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, engine::CameraEvent::BeforeImageEffects);
    EXPECT_TRUE(engine::Camera::frameRecords().back().intermediateTexture);
    // Blits recorded in the command buffer are not listed here, so the single entry is the
    // composite laid over the image.
    ASSERT_EQ(engine::Graphics::blits().size(), 1u);
    EXPECT_EQ(engine::Graphics::blits()[0].pass, OutlinePostprocessorRenderer::CompositePass);

    outline->DeHighlightObject(well);
    EXPECT_FALSE(outline->bufferEnabled());
    EXPECT_FALSE(outline->ppRenderer()->enabled());
    // Counts the buffers at all camera events, so the buffer is really detached and not just moved
    // or left empty.
    EXPECT_EQ(camera->commandBufferCount(), 0);
    // Detaching is not final: the same processor attaches its buffer and enables its renderer
    // again for the next target.
    outline->HighlightObject(well);
    EXPECT_TRUE(outline->bufferEnabled());
    EXPECT_TRUE(outline->ppRenderer()->enabled());
    outline->DeHighlightAll();
    EXPECT_TRUE(outline->highlightedObjects().empty());
    EXPECT_EQ(camera->commandBufferCount(), 0);
}

TEST_F(HighlightAndOutlineTest, AnObjectWithNothingToDrawIsNotOutlined) {
    OutlinePostProcessor* outline = OutlinePostProcessor::Instance(MakeCamera());
    engine::GameObject* shadowOnly = Make("Fence");
    // The only renderer is a shadow, so no renderer is left after filtering. The object is then
    // not entered at all, and the buffer stays detached.
    Drawn("Shadow", shadowOnly, {MaterialNamed("Blob")});
    outline->HighlightObject(shadowOnly);
    EXPECT_TRUE(outline->highlightedObjects().empty());
    EXPECT_FALSE(outline->bufferEnabled());
}

}  // namespace
}  // namespace tolvan::testing
