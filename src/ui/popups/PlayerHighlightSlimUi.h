#pragma once

// The toast for a player met for the first time: the other player's name and pet's name
// beside a small picture of the two, rendered by a rig of its own on the full-screen UI layer.

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/NewPlayerMetAnnouncementData.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

namespace engine {
class RenderTexture;
}

class PlayerHighlightSlimUi : public AnnouncementUiBase {
public:
    static constexpr float HighlightTimeOut = 4.2f;
    static constexpr int FullscreenUiLayer = 13;
    static constexpr int RenderSize = 216;

    engine::Handle<engine::Text> PlayerNameText;
    engine::Handle<engine::Text> AnimalNameText;
    engine::Handle<engine::Text> AndText;
    engine::Handle<engine::RawImage> PlayerRender;
    // The character the picture dresses in the other player's appearance.
    engine::Template characterTemplate;

    static void RegisterType();

    void SetContent(const NewPlayerMetAnnouncementData& data);
    void OnDestroy() override;

protected:
    void OnCreate() override;
    // The picture goes once the toast has fully closed.
    void OnCloseCallback(BaseUiElement* element) override;

private:
    void CleanUp();
    void Attach(engine::GameObject& object, const engine::Vector3& localPosition);

    engine::Handle<engine::GameObject> snapshotSetup;
    std::shared_ptr<engine::RenderTexture> picture;
};

}  // namespace tolvan
