/*
 * Builds the login screens in code and wires them to the LoginScript that drives them. Within a
 * screen the child widgets come first, then the component whose fields point at them; LoginScript
 * comes last, when every screen it refers to exists. The returned struct holds plain pointers to
 * objects that live in the scene, so it must not be used after those objects are destroyed.
 */
#include "net/LoginScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace tolvan {

namespace {

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform(name);
    // Higher orders draw on top: the intro at 0 lies under reconnect at 10, protocol mismatch at
    // 20 and the permission popup at 30.
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    // Buttons on the canvas need the raycaster to receive pointer input.
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

// Returns the component, not the object; callers that switch the whole label on or off go through
// gameObject().
engine::Text* MakeText(const std::string& name, engine::GameObject* parent, const std::string& text = {}) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform(name, parent->transform());
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& caption) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Button", parent->transform());
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    // The button shows its state on this image, so the image has to exist first.
    button->targetGraphic = image;
    MakeText("Text", object, caption);
    return button;
}

}  // namespace

LoginScene LoginScene::Build() {
    // The component types are registered before any of them is added to an object below.
    IntroScreenUi::RegisterType();
    ReconnectScreenUi::RegisterType();
    ProtocolMismatchUi::RegisterType();
    LoginScript::RegisterType();

    LoginScene scene;

    // Enabled by the login flow one frame after it starts.
    engine::GameObject* intro = MakeCanvas("IntroScreen", 0);
    intro->SetActive(false);
    engine::Text* bar = MakeText("LoadingBar", intro);
    engine::Text* hint = MakeText("Hint", intro);
    engine::GameObject* staging = MakeText("Staging", intro, "STAGING")->gameObject();
    // The marker starts hidden and is handed to the intro screen, which can reach it through
    // stagingMarker.
    staging->SetActive(false);
    scene.IntroScreen = intro->AddComponent<IntroScreenUi>();
    scene.IntroScreen->loadingBarMessageText = bar;
    scene.IntroScreen->helpMessageText = hint;
    scene.IntroScreen->stagingMarker = staging;

    engine::GameObject* reconnect = MakeCanvas("ReconnectScreen", 10);
    MakeText("Message", reconnect, "Connection lost");
    engine::Button* reconnectButton = MakeButton(reconnect, "Reconnect");
    engine::GameObject* circle = MakeText("LoadingCircle", reconnect, "...")->gameObject();
    scene.ReconnectScreen = reconnect->AddComponent<ReconnectScreenUi>();
    scene.ReconnectScreen->button = reconnectButton;
    scene.ReconnectScreen->LoadingCircle = circle;
    reconnect->SetActive(false);

    engine::GameObject* mismatch = MakeCanvas("ProtocolMismatchScreen", 20);
    MakeText("Message", mismatch, "Please update the game");
    engine::Button* storeButton = MakeButton(mismatch, "Update");
    scene.ProtocolMismatchScreen = mismatch->AddComponent<ProtocolMismatchUi>();
    scene.ProtocolMismatchScreen->button = storeButton;
    mismatch->SetActive(false);

    engine::GameObject* popup = MakeCanvas("PermissionPopup", 30);
    // Header, message and button caption are left blank, and no script is attached here: whoever
    // opens the popup has to fill them in.
    MakeText("Header", popup);
    MakeText("Message", popup);
    MakeButton(popup, "");
    popup->SetActive(false);
    scene.PermissionPopup = popup;

    engine::GameObject* loginObject = engine::GameObject::Create("LoginScript");
    scene.Login = loginObject->AddComponent<LoginScript>();
    // AddComponent has already returned, but the flow begins with the next frame, so these fields
    // must be set within this call.
    scene.Login->introScreen = scene.IntroScreen;
    scene.Login->reconnectScreen = scene.ReconnectScreen;
    scene.Login->protocolMismatchScreen = scene.ProtocolMismatchScreen;
    scene.Login->permissionRequestPopup = popup;
    return scene;
}

}  // namespace tolvan
