/*
 * Builds the start scene in two halves from one JSON description, with IsStartUpRoot deciding
 * which half a root belongs to. BuildStartUp takes the roots that match and BuildFromDescription
 * takes the others, so neither half builds a root of the other. The login half is accepted only
 * when it logged no errors and passes IsComplete; otherwise its objects are destroyed and Build
 * falls back to BuildInCode. The returned struct holds plain pointers to objects that live in the
 * scene, and does not own them.
 */
#include "client/LoginScene.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "client/Kickstart.h"
#include "engine/app/Log.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvan {

namespace {

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform(name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

engine::Text* MakeText(const std::string& name, engine::GameObject* parent, const std::string& text = {}) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform(name, parent->transform());
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

// The caption sits on a child object of its own, while the image and the button share the parent,
// with the image as the button's target graphic.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& caption) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Button", parent->transform());
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    MakeText("Text", object, caption);
    return button;
}

template <typename T>
T* FindAmong(const std::vector<engine::GameObject*>& roots) {
    // Roots are searched in the order given and the first match wins; null means that no root has
    // a T.
    for (engine::GameObject* root : roots)
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

// Works on the raw JSON, before anything is built, and looks only at the root's own components,
// not at those of its children. Malformed data never throws here: a root that isn't an object, or
// has no components array, simply counts as part of the login half.
bool LoginScene::IsStartUpRoot(const nlohmann::json& root) {
    if (!root.is_object()) return false;
    auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        // An odd entry is skipped instead of ending the search, so a later Kickstart entry is
        // still found. The string must match the name under which Kickstart registers its type.
        if (!component.is_object()) continue;
        auto type = component.find("$type");
        if (type != component.end() && type->is_string() && type->get<std::string>() == "Tolvan.Kickstart") return true;
    }
    return false;
}

std::optional<nlohmann::json> LoginScene::FindStartScene() {
    std::optional<nlohmann::json> description = engine::SceneManager::FindSceneDescription(StartSceneName);
    if (!description) description = engine::ContentSceneSource().FindScene(StartSceneName);
    if (!description) engine::Debug::LogErrorFormat("LoginScene: no description of the scene \"{}\"", StartSceneName);
    return description;
}

engine::GameObject* LoginScene::BuildStartUp() {
    RegisterClientTypes();
    const std::optional<nlohmann::json> description = FindStartScene();
    if (!description) return nullptr;
    std::vector<engine::GameObject*> roots = engine::SceneManager::BuildSceneObjects(*description, &IsStartUpRoot);
    // The filter matched on JSON text; this checks that the component was really created on the
    // built root.
    for (engine::GameObject* root : roots)
        if (root->GetComponent<Kickstart>() != nullptr) return root;
    engine::Debug::LogErrorFormat("LoginScene: the scene \"{}\" has no start-up object", StartSceneName);
    // Leftovers are removed at once, since the caller goes on to create its own start-up object in
    // the same scene.
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
    return nullptr;
}

bool LoginScene::IsComplete() const {
    // The null test on Login comes before the lines that read through it, and short-circuiting
    // depends on that order. Comparing the pointers also rejects a flow wired to a different
    // screen than the one found.
    return IntroScreen != nullptr && ReconnectScreen != nullptr && ProtocolMismatchScreen != nullptr &&
           PermissionPopup != nullptr && Login != nullptr && Login->introScreen.Get() == IntroScreen &&
           Login->reconnectScreen.Get() == ReconnectScreen &&
           Login->protocolMismatchScreen.Get() == ProtocolMismatchScreen &&
           Login->permissionRequestPopup.Get() == PermissionPopup;
}

LoginScene LoginScene::Build() {
    RegisterClientTypes();
    const std::optional<nlohmann::json> description = FindStartScene();
    if (!description) {
        engine::Debug::LogError("LoginScene: building the login screens in code");
        return BuildInCode();
    }
    LoginScene scene = BuildFromDescription(*description);
    // A failed BuildFromDescription returns an empty struct, which fails this test on its first
    // pointer.
    if (!scene.IsComplete()) {
        engine::Debug::LogErrorFormat(
            "LoginScene: the scene \"{}\" gives no usable login part; building the login "
            "screens in code",
            StartSceneName);
        return BuildInCode();
    }
    return scene;
}

LoginScene LoginScene::BuildFromDescription(const nlohmann::json& description) {
    RegisterClientTypes();
    // A part that did not build cleanly (unknown types, broken references) is not used.
    int errors = 0;
    // The lambda writes to the local counter by reference, so it must be removed before this
    // function returns. Warnings and plain lines don't count.
    const int callback =
        engine::Debug::AddLogCallback([&errors](const std::string&, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception || type == engine::LogType::Assert)
                ++errors;
        });
    std::vector<engine::GameObject*> roots = engine::SceneManager::BuildSceneObjects(
        description, [](const nlohmann::json& root) { return !IsStartUpRoot(root); });
    // Removed before the error below is logged, so the count covers the build alone.
    engine::Debug::RemoveLogCallback(callback);

    LoginScene scene;
    scene.IntroScreen = FindAmong<IntroScreenUi>(roots);
    scene.ReconnectScreen = FindAmong<ReconnectScreenUi>(roots);
    scene.ProtocolMismatchScreen = FindAmong<ProtocolMismatchUi>(roots);
    scene.Login = FindAmong<LoginScript>(roots);
    // The popup has no component type to search for, so it is taken from the login flow. Its
    // wiring check in IsComplete then holds by itself, and the null check is the one that counts.
    if (scene.Login != nullptr) scene.PermissionPopup = scene.Login->permissionRequestPopup.Get();
    if (errors == 0 && scene.IsComplete()) return scene;

    // Errors take precedence in the message: one error together with a missing popup is reported
    // as broken, not as incomplete.
    engine::Debug::LogErrorFormat("LoginScene: the start scene's login part is {}",
                                  errors > 0 ? "broken (errors while building it)"
                                             : "incomplete (a screen, the popup or the login flow is missing or not "
                                               "wired to it)");
    // Its login flow has not started yet (that happens with the next frame): nothing of it
    // stays behind.
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
    // A fresh struct, because the pointers in scene now refer to destroyed objects.
    return LoginScene();
}

LoginScene LoginScene::BuildInCode() {
    RegisterClientTypes();

    LoginScene scene;

    // Enabled by the login flow one frame after it starts.
    engine::GameObject* intro = MakeCanvas("IntroScreen", 0);
    // Switched off before IntroScreenUi is added, so its texts and marker are set before it wakes.
    intro->SetActive(false);
    engine::Text* bar = MakeText("LoadingBar", intro);
    engine::Text* hint = MakeText("Hint", intro);
    engine::GameObject* staging = MakeText("Staging", intro, "STAGING")->gameObject();
    staging->SetActive(false);
    scene.IntroScreen = intro->AddComponent<IntroScreenUi>();
    scene.IntroScreen->loadingBarMessageText = bar;
    scene.IntroScreen->helpMessageText = hint;
    scene.IntroScreen->stagingMarker = staging;

    // The sorting orders 0, 10, 20 and 30 rank the intro, reconnect, mismatch and popup canvases,
    // with gaps that leave room in between.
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
    MakeText("Header", popup);
    MakeText("Message", popup);
    MakeButton(popup, "");
    popup->SetActive(false);
    scene.PermissionPopup = popup;

    engine::GameObject* loginObject = engine::GameObject::Create("LoginScript");
    // This object is active, but the flow starts only with the next frame, so the four references
    // below are set in time. They are also what IsComplete compares.
    scene.Login = loginObject->AddComponent<LoginScript>();
    scene.Login->introScreen = scene.IntroScreen;
    scene.Login->reconnectScreen = scene.ReconnectScreen;
    scene.Login->protocolMismatchScreen = scene.ProtocolMismatchScreen;
    scene.Login->permissionRequestPopup = popup;
    return scene;
}

}  // namespace tolvan
