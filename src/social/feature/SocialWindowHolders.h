#pragma once

namespace tolvan {

// Binds the window catalogue's holders of the adventure-zone invitation windows and of the
// news and mail popups.
void BindSocialWindowHolders();

}  // namespace tolvan
