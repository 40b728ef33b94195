#pragma once
// Times named sections of work one after another with the local wall clock and reports
// each section's time, its share of the total and the total, through the log front under
// the category "Profiler".
//
//   ProfilerHelper profiler("Start-up");
//   profiler.StartProfiling("config");   // the section "config" runs
//   ...
//   profiler.StartProfiling("assets");   // "config" stops, "assets" runs
//   ...
//   profiler.StopProfiling();
//   profiler.Log();
//
// A section's time runs from its StartProfiling to the next StartProfiling or
// StopProfiling; a section started again keeps only its latest time. Main thread only.

#include <optional>
#include <string>

#include "core/ListNotReleased.h"
#include "platform/base/DateTime.h"

namespace Framework {

class ProfilerHelper {
public:
    ProfilerHelper() = default;
    explicit ProfilerHelper(std::string title) : _title(std::move(title)) {}

    // Stops the running section, then makes `tag` the running one.
    void StartProfiling(const std::string& tag);
    // Stores the running section's time (replacing an earlier one of the same section) and
    // restarts the clock; without a running section it only restarts the clock.
    void StopProfiling();
    // The index of the section named `tag`, added (with time 0) when there is none.
    int ReserveTagIndex(const std::string& tag);
    // Forgets every section; the clock is left as it is.
    void Reset();
    // Seconds.
    double GetTotalTime() const;
    // The first line (the title, or "Profiling time: <total>"), then
    // "<seconds> - <share>% - <name>" per section in the order first started, then
    // "<total> - TOTAL"; seconds with five decimals, shares with one, in the current culture.
    std::string GetFormattedResult() const;
    // The title (nothing without one), "\n" and the report, as a trace of the category
    // "Profiler".
    void Log() const;

    const ListNotReleased<std::string>& tags() const { return _tags; }
    const ListNotReleased<double>& times() const { return _times; }
    // -1 while no section runs.
    int currentIndex() const { return _currentIndex; }
    const std::optional<std::string>& title() const { return _title; }

private:
    ListNotReleased<std::string> _tags;
    ListNotReleased<double> _times;
    Base::DateTime _lastTime;
    int _currentIndex = -1;
    std::optional<std::string> _title;
};

}  // namespace Framework
