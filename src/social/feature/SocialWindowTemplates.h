#pragma once

namespace tolvan {

// Registers the templates of the news and mail windows with the window manager.
void RegisterSocialWindowTemplates();

}  // namespace tolvan
