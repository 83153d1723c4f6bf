/*
 * Holds the process's one preference store, created on demand, and the quit listener that saves
 * it; both ways of setting the store go through Install, which replaces the two together.
 */
#include "engine/io/Preferences.h"

#include "engine/app/Application.h"
#include "engine/io/Paths.h"

namespace tolvan::engine {

namespace {

struct Holder {
    std::unique_ptr<PreferenceStore> store;
    int quitListener = 0;
};

Holder& Current() {
    static Holder holder;
    return holder;
}

// The store that is current when the app quits is written then.
void Install(std::unique_ptr<PreferenceStore> store) {
    Holder& holder = Current();
    // Dropped first, so replacing the store does not leave two listeners.
    if (holder.quitListener != 0) Application::RemoveBeforeQuitListener(holder.quitListener);
    holder.quitListener = 0;
    holder.store = std::move(store);
    if (holder.store != nullptr) {
        // Looks the store up at quit time instead of capturing a pointer that could dangle.
        holder.quitListener = Application::AddBeforeQuitListener([] {
            if (Current().store != nullptr) Current().store->Save();
        });
    }
}

}  // namespace

PreferenceStore& Preferences::Store() {
    if (Current().store == nullptr) {
        Install(std::make_unique<PreferenceStore>(Paths::PersistentDataPath() / FileName));
    }
    return *Current().store;
}

void Preferences::UseStore(std::unique_ptr<PreferenceStore> store) { Install(std::move(store)); }

}  // namespace tolvan::engine
