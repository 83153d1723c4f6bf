#pragma once

namespace tolvan {

// What an icon snapshot frames: a character's head, a whole object, or a building.
enum class IconSnapshotMode { CharacterHead = 0, WholeObject = 1, Building = 2 };
// Where the drawn part of a snapshot sits in the picture.
enum class IconSnapshotAlignment { Center = 0, Bottom = 1 };

}  // namespace tolvan
