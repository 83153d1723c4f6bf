#include "client/ports/AssetLoadingScreen.h"

#include "ui/screens/LoadingScreenUi.h"

namespace tolvan {

void AssetLoadingScreen::Show() { LoadingScreenUi::Show(nullptr, true); }

void AssetLoadingScreen::Hide() { LoadingScreenUi::Hide(nullptr); }

}  // namespace tolvan
