#pragma once

// The name and level over another player's farmer. On farms it stays up; in adventure zones
// it comes and goes as the farmer walks into and out of the middle of the view.

#include <string>

#include "avatars/INamePlate.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/IIconSnapshotHidden.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FarmerView;

class NamePlateUi : public engine::Component, public INamePlate, public IIconSnapshotHidden {
public:
    // The share of the view at each edge that counts as off screen.
    static constexpr float ScreenMargin = 0.1f;

    engine::Handle<engine::RectTransform> panel;
    engine::Handle<TolvanText> text;
    engine::Handle<TolvanText> level;
    engine::Handle<engine::Animator> animator;
    float ScreenLowerBound = 0.1f;
    float ScreenUpperBound = 0.9f;

    // Registers "Tolvan.NamePlateUi" (once).
    static void RegisterType();

    void Awake() override;
    void Update() override;

    void SetName(const std::string& newName) override;
    void SetLevel(int newLevel) override;
    void SetFarmer(const FarmerView* farmer) override;
    void SetVisible(bool visible, bool skipAnimation) override;
    void DisableCanvas() override {
        if (canvas) canvas->SetEnabled(false);
    }
    // An icon of the farmer shows the farmer alone: the canvas is off while the picture is taken.
    void HideForIconSnapshot() override {
        if (canvas) canvas->SetEnabled(false);
    }
    void ShowAfterIconSnapshot() override {
        if (canvas) canvas->SetEnabled(true);
    }

    int currentLevel() const { return currentLevel_; }
    bool canvasEnabled() const { return canvas && canvas->enabled(); }

private:
    bool IsOnScreen() const;

    engine::Handle<engine::Canvas> canvas;
    int currentLevel_ = 0;
    bool wasOnScreen = false;
};

}  // namespace tolvan
