/*
 * Collects the player's choice of language and category from two dropdowns and turns it into a
 * mailto address that the system browser is asked to open. OnCreate connects the buttons and
 * prepares the option texts once; Open puts them into the dropdowns at each showing. SubmitForm
 * then has SupportMailAddress read the dropdowns and closes the popup. A dropdown passes on just
 * an index, so each shown list must keep the order of the options it was built from.
 */
#include "ui/popups/HelpAndSupportPopup.h"

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/SystemInfo.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/config/GameVersion.h"
#include "platform/SystemBrowser.h"
#include "platform/Url.h"

namespace tolvan {

namespace {

const std::string& At(const std::vector<std::string>& list, int index) {
    // A static empty string gives the out-of-range case something that outlives the call, since
    // the result is a reference.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

}  // namespace

void HelpAndSupportPopup::RegisterType() {
    static const bool registered = [] {
        // The base and the header type are registered before the builder refers to them.
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<HelpAndSupportPopup>("Tolvan.HelpAndSupportPopup")
            .Base<BasePopup>()
            .Field("languageDropdown", &HelpAndSupportPopup::languageDropdown)
            .Field("categoryDropdown", &HelpAndSupportPopup::categoryDropdown)
            .Field("submitButton", &HelpAndSupportPopup::submitButton)
            .Field("header", &HelpAndSupportPopup::header);
        return true;
    }();
    (void)registered;
}

void HelpAndSupportPopup::OnCreate() {
    BasePopup::OnCreate();
    // The listeners hold a handle instead of `this`, so a press after the popup is gone finds null
    // and does nothing.
    const engine::Handle<HelpAndSupportPopup> self(this);
    if (submitButton) {
        submitButton->AddListener([self] {
            if (HelpAndSupportPopup* popup = self.Get()) popup->SubmitForm();
        });
    }
    if (header && header->CloseButton) {
        header->CloseButton->AddListener([self] {
            if (HelpAndSupportPopup* popup = self.Get()) popup->Close();
        });
    }
    // Cleared first, so a repeated run cannot double the entries and shift the indexes.
    languageList.clear();
    for (const auto& [name, address] : supportLanguageOptions) languageList.push_back(name);
    categoryList.clear();
    for (const std::string& key : categoryOptions) categoryList.push_back(LocalizableString::Get(key));
}

void HelpAndSupportPopup::Open() {
    const engine::Handle<HelpAndSupportPopup> self(this);
    BasePopup::Open();
    // The base call may end with this popup gone; the handle tells before a member is touched.
    if (!self) return;
    if (engine::Dropdown* languages = languageDropdown.Get()) {
        // Old options go first, or reopening would append the same entries again.
        languages->ClearOptions();
        languages->AddOptions(languageList);
    }
    if (engine::Dropdown* categories = categoryDropdown.Get()) {
        categories->ClearOptions();
        categories->AddOptions(categoryList);
    }
}

std::string HelpAndSupportPopup::EscapeUrl(const std::string& url) {
    std::string escaped = platform::UrlEncode(url);
    // "a+b" becomes "a%20b": the plus at 1 is replaced by three characters, so the search resumes
    // at 4, behind them.
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at + 3))
        escaped.replace(at, 1, "%20");
    return escaped;
}

std::string HelpAndSupportPopup::SupportMailAddress() const {
    // A missing dropdown counts as the first entry.
    const int language = languageDropdown ? languageDropdown->value() : 0;
    const int category = categoryDropdown ? categoryDropdown->value() : 0;
    const FarmerView* me = Game::Me().Get();
    const std::string playerName = me != nullptr ? me->PlayerName : std::string();
    // Without a farmer view the account still supplies the id, while the name stays empty.
    const std::string playerId = std::to_string(me != nullptr ? me->PlayerId : Game::Account().MyPlayerId);
    const std::string subject = "Quinor Support Ticket: " + playerName + " (" + playerId + ") | " +
                                At(categoryList, category) + " | " + At(languageList, language);
    const std::string body =
        "Device Model: " + engine::SystemInfo::deviceModel() + "\nDevice OS: " + engine::SystemInfo::operatingSystem() +
        "\nGame Version: " + GameVersion::GetVersion() + "\nPlayer Id: " + playerId + "\nPlayer Name: " + playerName +
        "\n--- " + LocalizableString::Get("popup.support.request.body") + " ---";
    // An index outside the list falls back to the first mailbox, which requires at least one
    // language option.
    const std::string mailbox = language >= 0 && language < static_cast<int>(supportLanguageOptions.size())
                                    ? supportLanguageOptions[language].second
                                    : supportLanguageOptions.front().second;
    // Subject and body are escaped separately, so a "&" or line break in them cannot split the
    // address.
    return "mailto:" + mailbox + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl(body);
}

void HelpAndSupportPopup::SubmitForm() {
    platform::SystemBrowser::Current().OpenURL(SupportMailAddress());
    Close();
}

}  // namespace tolvan
