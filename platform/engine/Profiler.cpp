/*
 * Counts samples in a map by name and keeps a stack of the open ones. BeginSample updates both,
 * while EndSample only pops the stack, so counts never fall until a reset. Clear and the internal
 * reset both replace the whole recorder.
 */
#include "platform/engine/Profiler.h"

#include <algorithm>
#include <map>

#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

// `open` points at keys inside `counts`. Map nodes do not move and no entry is erased alone, so
// the pointers hold as long as both members are reset together.
struct Recorder {
    std::map<std::string, std::int64_t, std::less<>> counts;
    std::vector<const std::string*> open;  // keys of `counts`, which stay put
    std::int64_t total = 0;
    std::int64_t unmatchedEnds = 0;
    int maxDepth = 0;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

}  // namespace

namespace Internal {
void ResetProfiler() { TheRecorder() = Recorder{}; }
}  // namespace Internal

void Profiler::BeginSample(std::string_view name) {
    Recorder& r = TheRecorder();
    // Searching by view builds a string only for a name not seen before.
    auto it = r.counts.find(name);
    if (it == r.counts.end()) it = r.counts.emplace(std::string(name), 0).first;
    ++it->second;
    ++r.total;
    r.open.push_back(&it->first);
    // Taken after the push: two nested samples give 2, which stays after both end.
    r.maxDepth = std::max(r.maxDepth, static_cast<int>(r.open.size()));
}

void Profiler::EndSample() {
    Recorder& r = TheRecorder();
    if (r.open.empty())
        ++r.unmatchedEnds;
    else
        r.open.pop_back();
}

std::int64_t Profiler::SampleCount(std::string_view name) {
    const Recorder& r = TheRecorder();
    auto it = r.counts.find(name);
    return it == r.counts.end() ? 0 : it->second;
}

std::int64_t Profiler::TotalSamples() { return TheRecorder().total; }
std::int64_t Profiler::UnmatchedEnds() { return TheRecorder().unmatchedEnds; }
int Profiler::Depth() { return static_cast<int>(TheRecorder().open.size()); }
int Profiler::MaxDepth() { return TheRecorder().maxDepth; }

std::vector<std::string> Profiler::OpenSamples() {
    std::vector<std::string> names;
    for (const std::string* name : TheRecorder().open) names.push_back(*name);
    return names;
}

void Profiler::Clear() { Internal::ResetProfiler(); }

}  // namespace Engine
