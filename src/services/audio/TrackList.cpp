/*
 * Steps through a music list in cyclic order, using one stored index that both track getters
 * share, where -1 means that nothing was chosen yet.
 */
#include "services/audio/TrackList.h"

#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/TypeBuilder.h"

namespace tolvan {

AudioEventPtr TrackList::NextTrack() {
    if (MusicEvents.empty()) {
        engine::Debug::LogWarning("Tracklist " + name + " is Empty");
        return nullptr;
    }
    const int count = static_cast<int>(MusicEvents.size());
    // The draw is stepped once more below, so with 3 tracks a draw of 2 starts at index 0.
    if (CurrentPlayedClipIx == -1) CurrentPlayedClipIx = engine::Random::Range(0, count);
    // A list shortened under a stored index wraps back into range.
    CurrentPlayedClipIx = ((CurrentPlayedClipIx + 1) % count + count) % count;
    return MusicEvents[static_cast<std::size_t>(CurrentPlayedClipIx)];
}

AudioEventPtr TrackList::CurrentTrack() {
    if (CurrentPlayedClipIx == -1) return NextTrack();
    // Unlike NextTrack, this doesn't wrap the index: 5 in a list of 3 is an error here, while
    // NextTrack would step it to 0.
    if (CurrentPlayedClipIx < 0 || CurrentPlayedClipIx >= static_cast<int>(MusicEvents.size())) {
        engine::Debug::LogError("TrackList index error");
        return nullptr;
    }
    return MusicEvents[static_cast<std::size_t>(CurrentPlayedClipIx)];
}

void TrackList::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TrackList>("Tolvan.TrackList")
            .FieldWith("MusicEvents", AudioEventListField(&TrackList::MusicEvents))
            .Field("CurrentPlayedClipIx", &TrackList::CurrentPlayedClipIx);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
