#pragma once

// Where the frame loop gets time from: RealClock in the executable, ManualClock in tests
// (advanced by hand, so nothing ever sleeps). UTC wall time and the local time-zone offset
// come from the same clock, so a test can skew the device clock.

#include <chrono>
#include <cstdint>

namespace tolvan::engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds on a monotonic scale; only differences matter.
    virtual double Now() = 0;
    // Device wall clock, milliseconds since the Unix epoch (UTC).
    virtual std::int64_t UtcNowMilliseconds() = 0;
    // Local time minus UTC, in minutes.
    virtual int LocalUtcOffsetMinutes() { return 0; }
    // The offset in force at another instant (a daylight-saving change may lie between).
    virtual int LocalUtcOffsetMinutesAt(std::int64_t /*utcMilliseconds*/) { return LocalUtcOffsetMinutes(); }
};

class RealClock final : public IClock {
public:
    double Now() override;
    std::int64_t UtcNowMilliseconds() override;
    int LocalUtcOffsetMinutes() override;
    int LocalUtcOffsetMinutesAt(std::int64_t utcMilliseconds) override;
};

class ManualClock final : public IClock {
public:
    // The wall clock starts at `utcStartMilliseconds` (2026-01-01T00:00:00Z unless given).
    explicit ManualClock(std::int64_t utcStartMilliseconds = 1767225600000);

    double Now() override { return now_; }
    std::int64_t UtcNowMilliseconds() override;
    int LocalUtcOffsetMinutes() override { return LocalUtcOffsetMinutesAt(UtcNowMilliseconds()); }
    int LocalUtcOffsetMinutesAt(std::int64_t utcMilliseconds) override {
        return utcMilliseconds >= offsetChangeAt_ ? offsetAfterChange_ : localOffsetMinutes_;
    }

    // Moves monotonic time (and the wall clock with it) forward; negative values are ignored.
    void Advance(double seconds);
    // Skews the wall clock only (the device clock set wrong).
    void SetUtcOffsetMilliseconds(std::int64_t offset) { utcSkew_ = offset; }
    void SetLocalUtcOffsetMinutes(int minutes) {
        localOffsetMinutes_ = minutes;
        offsetAfterChange_ = minutes;
    }
    // A daylight-saving change: from `utcMilliseconds` on the offset is `minutes`.
    void SetLocalUtcOffsetChange(std::int64_t utcMilliseconds, int minutes) {
        offsetChangeAt_ = utcMilliseconds;
        offsetAfterChange_ = minutes;
    }

private:
    double now_ = 0.0;
    std::int64_t utcStart_;
    std::int64_t utcSkew_ = 0;
    int localOffsetMinutes_ = 0;
    std::int64_t offsetChangeAt_ = INT64_MAX;
    int offsetAfterChange_ = 0;
};

}  // namespace tolvan::engine
