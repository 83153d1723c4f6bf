#pragma once

// A dialog window: one line at a time with the speaker's name and portrait (a live copy of
// its model, or its fixed icon), typed out letter by letter; a tap anywhere completes the
// line, the next tap moves on. After the last line it posts `DialogueUiClosed` with the
// dialog's id and closes. It sends nothing to the server.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/widgets/TypewriterEffect.h"

namespace tolvan {

class LocalTransform;
class NpcDesc;
class NpcDialogsDesc;
class ObjDesc;
class RenderToTextureUi;
class TolvanText;

class NpcDialogUi : public BaseUiElement {
public:
    // A model that is not a customizable character is shown this tall in the portrait.
    static constexpr float PortraitModelHeight = 1.22f;

    static void RegisterType();

    float TypewriterLettersPerSecond = 30.0f;
    engine::Handle<RenderToTextureUi> renderToTextureUi;
    engine::Handle<engine::Image> npcProfileIcon;
    engine::Handle<TolvanText> characterName;
    engine::Handle<engine::Text> text;

    void Setup(std::shared_ptr<NpcDialogsDesc> npcDialogsDesc);
    // The tap: completes the typing line, else shows the next line or ends the dialog.
    void TryContinue();
    void Close() override;
    void Update() override;
    // Once the tutorial is completed the dialog hides the head-up display and shows it again.
    static bool ShouldToggleHud();
    void UpdateContent(const std::shared_ptr<NpcDesc>& npcDesc, const std::string& messageText, bool forceUpdate);
    // A live edit of the speaker's record rebuilds the line a frame later, with a fresh
    // portrait. Nothing edits records live in this client yet.
    void OnDescLiveUpdate(const std::shared_ptr<const ObjDesc>& data);

    // Seconds the camera takes to the speaker: the distance at the farmer's walking speed;
    // at once when the farmer cannot walk.
    static float CameraApproachSeconds(float distance, float walkSpeed);
    // The portrait's scale offset for a model of `modelHeight`: each axis grows by
    // 1.22 / height - 1 so that the model shows 1.22 units tall; unchanged for a model
    // without height.
    static engine::Vector3 PortraitScale(const engine::Vector3& scaleOffset, float modelHeight);
    // The clip a dressed portrait plays: the speaker's own dialogue clip, else the visual
    // database's default one; none when neither loads.
    static engine::AnimationClipRef DialogueClipOf(const NpcDesc& speaker);

    const NpcDialogsDesc* CurrentDialogDesc() const { return currentDialogDesc.get(); }
    int CurrentDialogIndex() const { return currentDialogIndex; }
    const NpcDesc* CurrentNpcDesc() const { return currentNpcDesc.get(); }
    engine::GameObject* RenderObject() const { return renderObject.Get(); }
    const TypewriterEffect& Typewriter() const { return typewriter; }

protected:
    void OnCreate() override;

private:
    void ShowLine(int index);
    void EndDialog();
    void ApproachSpeaker(int32_t npcDescId) const;
    void UpdatePortrait(const NpcDesc& speaker, bool forceUpdate);

    engine::Handle<engine::GameObject> renderObject;
    std::shared_ptr<NpcDialogsDesc> currentDialogDesc;
    int currentDialogIndex = 0;
    bool currentRenderObjectIsSwapperBased = false;
    std::shared_ptr<NpcDesc> currentNpcDesc;
    TypewriterEffect typewriter;
    bool lineAnnounced = false;
};

}  // namespace tolvan
