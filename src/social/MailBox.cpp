#include "social/MailBox.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void MailBox::Update(const protocol::MailBoxResponseModule& response) {
    Mails = response.mails;
    Game::EventBus().Post(TolvanEvent::OnNewMailUpdated);
}

}  // namespace tolvan
