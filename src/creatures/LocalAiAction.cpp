/*
 * Marks an action cancelled before running its OnExit, which therefore already sees IsCancelled()
 * as true.
 */
#include "creatures/LocalAiAction.h"

namespace tolvan {

void LocalAiAction::Cancel() {
    isCancelled = true;
    OnExit();
}

}  // namespace tolvan
