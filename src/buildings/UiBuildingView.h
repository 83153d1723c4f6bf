#pragma once

// The view of a building that is a door into a window (storage, shops, boards) or into a
// full-screen UI scene loaded on top of the farm. The window opens when the farmer reaches
// the building, or at once when the desc says so; a building's window opens once at a
// time, and only one full-screen UI shows at a time for all of them. It shows the
// new-content badge while its data model reports new content.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "buildings/BuildingView.h"
#include "buildings/UiBuildingDataModel.h"
#include "buildings/records/UiBuildingDesc.h"
#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class BaseUiElement;
class BaseWindow;

// A component under a UI building that opens the building's window itself; true when the
// window then counts as open.
class IObjViewExtension {
public:
    virtual ~IObjViewExtension() = default;
    virtual bool OpenUi(BaseWindow& window) = 0;
};

class UiBuildingView : public BuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "UiBuildingView";

    // The desc whose window is taken from the window manager's orderboard window.
    static constexpr int32_t OrderboardDescId = 230046;

    // A building's full-screen UI is showing; no such UI outlives its scene.
    static inline bool IsFullscreenUiShown = false;
    // The window the window manager keeps for a building whose window is shared (the
    // orderboard's, the cooking station's), or null for one made from the desc's own
    // template. Each feature that owns such windows connects its lookup under its name.
    using SharedWindowLookup = std::function<BaseWindow*(const UiBuildingDesc&)>;
    static inline std::map<std::string, SharedWindowLookup> SharedWindows;
    // The first shared window a connected lookup finds for the desc; null when none does.
    static BaseWindow* SharedWindow(const UiBuildingDesc& desc);

    static void RegisterHandlers(ObjViewHandlers::Registrar<UiBuildingView>&) {}

    const UiBuildingDesc* UiDesc() const { return dynamic_cast<const UiBuildingDesc*>(ObjDesc.get()); }
    bool IsWindowUiShown() const { return isWindowUiShown; }
    BaseWindow* Window() const;

    bool IsTapValid() const override;
    bool InteractFromDistance() const override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override;
    void Interact(ActorView* interactor) override;
    void OnDestroy() override;

    bool HasDataModel() const;
    // Created on first use.
    UiBuildingDataModel* DataModel();
    // Creates or destroys the badge as the data model says.
    void RefreshBadge();

private:
    void OpenWindow(const UiBuildingDesc& desc);
    void LoadFullscreenUi(const UiBuildingDesc& desc);
    void OnWindowFullyClosed(BaseUiElement* element);
    void OnSceneUnloaded(const std::string& sceneName);
    void StopListeningForUnloads();

    bool isWindowUiShown = false;
    engine::Handle<engine::Component> window;
    engine::Handle<engine::Component> extension;
    std::unique_ptr<UiBuildingDataModel> dataModel;
    LocalEvent<BaseUiElement*>::Handler closedHandler;
    int unloadListener = -1;
};

}  // namespace tolvan
