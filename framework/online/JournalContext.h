#pragma once
// A named buffer of timed entries made during play, handed to the analytics tracking service
// (not to the journal) when flushed. Entry times are dates made from the engine's time since
// the level was loaded, counted from the moment the context's clock started (StartNow).
//
//   JournalContext battle("Battle:42", {"Kill", "Death"});
//   battle.AddJsonEntry("Kill", R"({"by":"p1"})");
//   battle.Flush();

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/online/JournalRecords.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

class JournalContext {
public:
    // Starts the clock. Without a white list every kind is buffered.
    explicit JournalContext(std::string name);
    JournalContext(std::string name, std::set<std::string> whiteList);

    // The journal id of every buffered entry.
    std::string Name;
    // The engine's time since level load when the clock started, in seconds.
    float StartTime = 0;
    // The date of StartTime: the server clock's expected time while the server-time service
    // is available and its clock has one, else the device's UTC time.
    Base::DateTime StartDateTime;
    // Entries not yet flushed, oldest first.
    std::vector<JournalEntry> BufferedEntries;
    // The kinds buffered; none: every kind.
    std::optional<std::set<std::string>> whiteList;

    void StartNow();
    // StartDateTime plus (levelTime - StartTime) seconds.
    Base::DateTime MakeTime(float levelTime) const;
    // Buffers an entry of the kind (when the white list lets it) at the present level time,
    // the JSON text as its payload.
    void AddJsonEntry(const std::string& kind, const std::string& json);
    // Queues every buffered entry, in order, as a tracking event (its kind, its time, its
    // payload as properties) and empties the buffer; does nothing and keeps the buffer while
    // the journal service or the tracking service is unavailable.
    void Flush();

private:
    static constexpr std::size_t kInitialCapacity = 50;
};

}  // namespace Framework::Online
