/*
 * Registers the news and mailbox popups as content templates, each under a name equal to its class
 * name.
 */
#include "social/feature/SocialWindowTemplates.h"

#include "social/ui/MailboxPopup.h"
#include "social/ui/NewsPopup.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterSocialWindowTemplates() {
    UiManager::RegisterContentTemplate<NewsPopup>("NewsPopup");
    UiManager::RegisterContentTemplate<MailboxPopup>("MailboxPopup");
}

}  // namespace tolvan
