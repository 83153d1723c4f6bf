#include "social/Friendlist.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Friendlist::SceneChange(int64_t, int32_t) { Game::EventBus().Post(TolvanEvent::OnFriendlistUpdated); }

}  // namespace tolvan
