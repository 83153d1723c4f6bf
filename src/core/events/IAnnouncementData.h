#pragma once

namespace tolvan {

// What every toast's record tells the announcement manager: whether the toast is worth
// showing only while no other toast is on screen (a repeated warning), and its type's name
// for the log line of a dropped one.
struct IAnnouncementData {
    virtual ~IAnnouncementData() = default;

    virtual bool OnlyShowIfNoOtherAnnouncementShown() const = 0;
    virtual const char* TypeName() const = 0;

protected:
    IAnnouncementData() = default;
    IAnnouncementData(const IAnnouncementData&) = default;
    IAnnouncementData& operator=(const IAnnouncementData&) = default;
};

}  // namespace tolvan
