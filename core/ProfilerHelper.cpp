/*
 * Keeps section names in _tags and their seconds in _times under the same index, with
 * _currentIndex marking the running section. Starting a section first closes the running one, and
 * that also sets the clock for the new one. The report reads stored times only, so a section still
 * running counts with its earlier time, or 0.
 */
#include "core/ProfilerHelper.h"

#include "core/Log.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"

namespace Framework {

void ProfilerHelper::StartProfiling(const std::string& tag) {
    // Has to come first, because StopProfiling sets _currentIndex back to -1.
    StopProfiling();
    _currentIndex = ReserveTagIndex(tag);
}

void ProfilerHelper::StopProfiling() {
    // One reading both ends this section and begins the next, so no time is lost between them.
    const Base::DateTime now = Base::Clock::Now();
    if (_currentIndex >= 0) {
        _times[_currentIndex] =
            static_cast<double>(now.Ticks() - _lastTime.Ticks()) / static_cast<double>(Base::DateTime::kTicksPerSecond);
    }
    _lastTime = now;
    _currentIndex = -1;
}

int ProfilerHelper::ReserveTagIndex(const std::string& tag) {
    const int index = _tags.IndexOf(tag);
    if (index >= 0) return index;
    _tags.Add(tag);
    _times.Add(0.0);
    return _tags.size - 1;
}

void ProfilerHelper::Reset() {
    _tags.Clear();
    _times.Clear();
    _currentIndex = -1;
}

double ProfilerHelper::GetTotalTime() const {
    double total = 0;
    for (int i = 0; i < _times.size; ++i) total += _times.buffer[i];
    return total;
}

std::string ProfilerHelper::GetFormattedResult() const {
    const double total = GetTotalTime();
    std::string text;
    if (!_title || _title->empty()) {
        text += Base::FormatV("Profiling time: {0:0.00000}\n", total);
    } else {
        text += *_title;
        text += '\n';
    }
    for (int i = 0; i < _tags.size; ++i) {
        // Shares of 2 s and 6 s come out as 25% and 75%. With a total of 0 the division is avoided
        // and the sections share equally, four of them getting 25% each.
        const double share = total != 0 ? _times.buffer[i] / total * 100 : 100.0 / _tags.size;
        text += Base::FormatV("{0:0.00000} - {1:F1}% - {2}\n", _times.buffer[i], share, _tags.buffer[i]);
    }
    text += Base::FormatV("{0:0.00000} - TOTAL\n", total);
    return text;
}

void ProfilerHelper::Log() const {
    std::string text = _title.value_or(std::string());
    text += '\n';
    text += GetFormattedResult();
    Framework::Log::TraceCategory("Profiler", text);
}

}  // namespace Framework
