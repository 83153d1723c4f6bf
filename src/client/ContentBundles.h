#pragma once

// The asset bundles shipped in the app package: each "Bundles/<anything>.bundle.json" of
// the content folder ({"name": ..., "assets": {path: document}}) is handed to the asset
// manager under its name.

namespace tolvan {

// How many bundles were added; a file that is not a bundle is logged and skipped.
int LoadContentBundles();

}  // namespace tolvan
