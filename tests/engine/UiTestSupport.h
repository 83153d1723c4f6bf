#pragma once

// Shared by the UI tests: a player on a manual clock, a screen-space canvas over the default
// 1920×1080 screen (world coordinates are screen pixels), an event system, and helpers that
// place elements by their centre in screen pixels and tap them through injected touches.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan::engine::testing {

inline RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Input::Reset();
        TweenManager::Reset();
        UiPresenter::Reset();
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvasObject = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        UiPresenter::Disable();
        EngineTest::TearDown();
        Input::Reset();
        TweenManager::Reset();
    }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* object = GameObject::CreateWithRectTransform(name);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<GraphicRaycaster>();
        return object;
    }

    // A child anchored at its parent's lower-left corner, centred at `center` (pixels from
    // that corner).
    GameObject* Place(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
        GameObject* object = GameObject::CreateWithRectTransform(name, parent->transform());
        RectTransform* rt = RectOf(object);
        rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return object;
    }

    void Tap(Vector2 at) {
        Input::InjectTap(at);
        Step();
        Step();
    }
    void TapCenterOf(GameObject* object) { Tap(RectTransformUtility::ScreenCenter(RectOf(object))); }

    EventSystem* eventSystem = nullptr;
    GameObject* canvasObject = nullptr;
};

}  // namespace tolvan::engine::testing
