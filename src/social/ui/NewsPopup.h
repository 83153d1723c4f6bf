#pragma once

// The what's-new list and, inside the same popup, the details of one entry. An entry is
// read once its details were opened (a preference per news id).

#include <cstdint>
#include <string>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "protocol/WhatsNewContainerModule.h"
#include "ui/kernel/BasePopup.h"
#include "social/ui/NewsDetailsPopup.h"
#include "social/ui/NewsPictureLoader.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class NewsContentItem;

class NewsPopup : public BasePopup {
public:
    // The key under which the details view of the picture loads.
    static constexpr int DetailsPictureKey = -1;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> continueButton;
    engine::Handle<NewsContentItem> contentItem;
    engine::Handle<NewsDetailsPopup> contentDetails;
    engine::Handle<engine::Transform> contentContainer;

    // Registers "Tolvan.NewsPopup" (once).
    static void RegisterType();

    static std::string GetNewsPlayerPrefsKey(int32_t newsId);

    void Open() override;
    void Setup();
    void GoBack();

    NewsPictureLoader& Pictures() { return pictures; }

protected:
    void OnCreate() override;

private:
    void AddEntry(const protocol::WhatsNewContainerModule& entry, int index);
    void OpenDetails(const protocol::WhatsNewContainerModule& entry, std::size_t moduleIndex,
                     const engine::Handle<NewsContentItem>& item);
    void ShowList(bool show);

    NewsPictureLoader pictures;
};

}  // namespace tolvan
