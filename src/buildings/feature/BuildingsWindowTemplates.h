#pragma once

namespace tolvan {

// The templates of the buildings' own windows, from the app package's "UI/<name>".
void RegisterBuildingsWindowTemplates();

}  // namespace tolvan
