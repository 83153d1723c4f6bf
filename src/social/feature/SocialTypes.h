#pragma once

namespace tolvan {

// Registers the gifts' and emotes' design records and the news and mailbox windows.
void RegisterSocialTypes();

}  // namespace tolvan
