/*
 * Builds the list of news entries and switches between it and the details of one entry. Open runs
 * Setup, which empties the list and calls AddEntry for each entry; an entry's button leads to
 * OpenDetails, and GoBack returns to the list without rebuilding it. Entries and details share one
 * picture loader, keyed by the entry's index or by DetailsPictureKey. Button listeners and picture
 * targets hold handles and resolve them when they run, because the popup or the item may be gone
 * by then.
 */
#include "social/ui/NewsPopup.h"

#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "services/analytics/Tracking.h"
#include "social/NewsContentItem.h"
#include "social/WhatsNew.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// The module an entry shows: the first in the client's language, or none.
std::optional<std::size_t> ModuleInLanguage(const protocol::WhatsNewContainerModule& entry, const std::string& code) {
    // For modules in en, de and de again, the code de gives index 1.
    for (std::size_t i = 0; i < entry.whatsNewModules.size(); ++i) {
        if (entry.whatsNewModules[i].languageId == code) return i;
    }
    return std::nullopt;
}

}  // namespace

void NewsPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        NewsDetailsPopup::RegisterType();
        NewsContentItem::RegisterType();
        engine::TypeRegistry::Register<NewsPopup>("Tolvan.NewsPopup")
            .Base<BasePopup>()
            .Field("header", &NewsPopup::header)
            .Field("continueButton", &NewsPopup::continueButton)
            .Field("contentItem", &NewsPopup::contentItem)
            .Field("contentDetails", &NewsPopup::contentDetails)
            .Field("contentContainer", &NewsPopup::contentContainer);
        return true;
    }();
    (void)registered;
}

std::string NewsPopup::GetNewsPlayerPrefsKey(int32_t newsId) { return WhatsNew::ReadMarkerKey(newsId); }

void NewsPopup::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<NewsPopup> self(this);
    if (PopupHeader* own = header.Get()) {
        if (own->CloseButton) {
            own->CloseButton->AddListener([self] {
                // Posted before the handle is resolved: a receiver of the event may already have
                // destroyed the popup, and then there is nothing left to close.
                Game::EventBus().Post<TolvanEvent::OnNewsPopupClosed>();
                if (NewsPopup* popup = self.Get()) popup->Close();
            });
        }
        // The header's help button acts as the back button here, which is why ShowList shows it
        // only together with the details.
        if (own->HelpButton) {
            own->HelpButton->AddListener([self] {
                if (NewsPopup* popup = self.Get()) popup->GoBack();
            });
        }
    }
    if (continueButton) {
        continueButton->AddListener([self] {
            if (NewsPopup* popup = self.Get()) popup->GoBack();
        });
    }
}

void NewsPopup::Open() {
    const engine::Handle<NewsPopup> self(this);
    BasePopup::Open();
    // The handle was taken before the base call, so it tells whether the popup survived its own
    // opening; if not, no member may be touched any more.
    if (!self) return;
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("NewsPopup"));
    Setup();
}

void NewsPopup::ShowList(bool show) {
    if (engine::Transform* list = contentContainer.Get()) list->gameObject()->SetActive(show);
    if (NewsDetailsPopup* details = contentDetails.Get()) details->gameObject()->SetActive(!show);
    if (header && header->HelpButton) header->HelpButton->gameObject()->SetActive(!show);
}

void NewsPopup::GoBack() { ShowList(true); }

void NewsPopup::Setup() {
    ShowList(true);
    // The keys are indices and are used again for the new entries. Load ends only the download of
    // its own key, so after a list of five shrinks to three, keys 3 and 4 would keep running
    // without this. A details picture still loading ends too.
    pictures.AbortAll();
    if (engine::Transform* list = contentContainer.Get()) {
        // Collected first, because destroying a child at once shifts the indices of those after
        // it. The template may itself lie in the list and must stay: with the template and three
        // old entries, four children are visited and three destroyed.
        std::vector<engine::GameObject*> entries;
        for (int i = 0; i < list->childCount(); ++i) {
            engine::GameObject* child = list->GetChild(i)->gameObject();
            if (!contentItem || child != contentItem->gameObject()) entries.push_back(child);
        }
        for (engine::GameObject* entry : entries) engine::Object::DestroyImmediate(entry);
    }
    const WhatsNew& news = Game::WhatsNew();
    // The old entries are gone by now, so without news the list stays empty.
    if (!news.HasAnyNews()) return;
    for (std::size_t i = 0; i < news.NewsContentEntries.size(); ++i) {
        AddEntry(news.NewsContentEntries[i], static_cast<int>(i));
    }
}

void NewsPopup::AddEntry(const protocol::WhatsNewContainerModule& entry, int index) {
    if (!contentItem || !contentContainer) {
        engine::Debug::LogError("NewsPopup: the template has no entry or list");
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(contentItem->gameObject(), contentContainer.Get());
    auto* item = copy != nullptr ? copy->GetComponent<NewsContentItem>() : nullptr;
    if (item == nullptr) return;
    copy->SetActive(true);
    const engine::Handle<NewsContentItem> itemHandle(item);
    const std::string passed = TimeFormatter::FormatTimeString(ServerTime::GetPassedMillis(entry.timeStamp), false);
    const std::optional<std::size_t> shown = ModuleInLanguage(entry, Loca::GetLanguage());
    if (!shown) return;
    const protocol::WhatsNewModule& own = entry.whatsNewModules[*shown];
    // An empty title moves both title and content to the entry's first module, so the two never
    // come from different languages. The picture is chosen separately: a module with a picture but
    // no title keeps its own picture beside the first module's texts.
    const protocol::WhatsNewModule& texts = own.titleText.empty() ? entry.whatsNewModules.front() : own;
    item->Setup(texts.titleText, passed, texts.contentText);
    // One picture per entry: the one of the module shown, so no other download can replace it.
    const std::string& picture = own.imageUrl.empty() ? texts.imageUrl : own.imageUrl;
    // Indices start at 0, so an entry's download never meets the details key of -1 and opening
    // details does not end it.
    pictures.Load(index, picture, [itemHandle](engine::SpriteRef sprite) {
        if (NewsContentItem* target = itemHandle.Get()) target->SetSprite(std::move(sprite));
    });
    item->SetVisualState(!WhatsNew::IsRead(entry.newsId));
    if (item->continueButton) {
        const engine::Handle<NewsPopup> self(this);
        // The listener keeps its own copy of the entry and the module index found now, so it
        // depends neither on the news container nor on a later change of language.
        item->continueButton->AddListener([self, entry, moduleIndex = *shown, itemHandle] {
            if (NewsPopup* popup = self.Get()) popup->OpenDetails(entry, moduleIndex, itemHandle);
        });
    }
}

// Relies on moduleIndex being valid for this entry, as AddEntry found it; that also guarantees the
// first module used as the fallback.
void NewsPopup::OpenDetails(const protocol::WhatsNewContainerModule& entry, std::size_t moduleIndex,
                            const engine::Handle<NewsContentItem>& item) {
    ShowList(false);
    Tracking::TrackNewsOpened(entry.newsId);
    const protocol::WhatsNewModule& own = entry.whatsNewModules[moduleIndex];
    // Here the empty content decides, not the title, and title and content again move together.
    const protocol::WhatsNewModule& texts = own.childContentText.empty() ? entry.whatsNewModules.front() : own;
    if (NewsDetailsPopup* details = contentDetails.Get()) {
        const engine::Handle<NewsDetailsPopup> target(details);
        pictures.Load(DetailsPictureKey, own.childImageUrl, [target](engine::SpriteRef sprite) {
            if (NewsDetailsPopup* view = target.Get()) view->SetSprite(std::move(sprite));
        });
        details->Setup(texts.childTitleText, texts.childContentText);
    }
    // The key comes from WhatsNew::ReadMarkerKey, so the marker is shared with WhatsNew. It is
    // saved at once instead of waiting for a later save.
    engine::Preferences::SetString(GetNewsPlayerPrefsKey(entry.newsId), "Read");
    engine::Preferences::Save();
    // The list is not rebuilt on the way back, so the mark of the entry has to be hidden here.
    if (NewsContentItem* shown = item.Get(); shown != nullptr && shown->itemNotification) {
        shown->itemNotification->SetActive(false);
    }
}

}  // namespace tolvan
