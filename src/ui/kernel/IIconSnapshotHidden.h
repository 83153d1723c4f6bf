#pragma once

// A part of a model that is no part of its icon pictures (the name plate over a farmer): an
// icon snapshot of an object hides the first one in it before the picture is taken and shows
// it again once the picture is read.

namespace tolvan {

class IIconSnapshotHidden {
public:
    virtual ~IIconSnapshotHidden() = default;

    virtual void HideForIconSnapshot() = 0;
    virtual void ShowAfterIconSnapshot() = 0;
};

}  // namespace tolvan
