#pragma once
// The clock plug-in, reached through the bridge: it measures the device clock against an
// uninterrupted timer. Its class (kClockPluginClass) has the static methods
// start(activity), getTimestampOffset() (signed seconds, device clock minus uninterrupted
// time) and end(activity). On Linux there is none unless a test registers the fake.
//
//   Engine::Android::FakeClockPlugin plugin;
//   plugin.offsetSeconds = -120;
//   plugin.Register();          // with a registered activity, the clock reads -120
//   ...
//   FakeClockPlugin::Unregister();

#include <cstdint>
#include <memory>

namespace Engine::Android {

inline constexpr const char* kClockPluginClass = "com.cellblock.clock.UnbiasedTime";

class FakeClockPlugin {
public:
    // What the fake saw; shared with the registered class.
    struct Record {
        std::int64_t offsetSeconds = 0;
        int starts = 0;      // start calls with an activity object
        int ends = 0;        // end calls with an activity object
        int offsetReads = 0;
    };

    FakeClockPlugin() : _record(std::make_shared<Record>()) {}
    Record& record() { return *_record; }
    void SetOffsetSeconds(std::int64_t seconds) { _record->offsetSeconds = seconds; }

    // Registers the class under kClockPluginClass, replacing any earlier one.
    void Register() const;
    static void Unregister();

private:
    std::shared_ptr<Record> _record;
};

}  // namespace Engine::Android
