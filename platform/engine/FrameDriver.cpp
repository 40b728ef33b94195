#include "platform/engine/FrameDriver.h"

#include <array>
#include <atomic>

#include "platform/base/Stopwatch.h"

namespace Engine {

namespace {

constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

std::atomic<std::int64_t>& Ticks() {
    static std::atomic<std::int64_t> ticks{0};
    return ticks;
}

std::array<std::int64_t, kPhases>& PhaseTicks() {
    static std::array<std::int64_t, kPhases> ticks{};
    return ticks;
}

}  // namespace

void FrameDriver::Install() {
    Ticks() = 0;
    PhaseTicks().fill(0);
    Base::Stopwatch::SetTickSource([] { return Ticks().load(); });
    Runtime::SetPhaseHook([](FramePhase phase) { Ticks() += PhaseTicks()[static_cast<std::size_t>(phase)]; });
}

void FrameDriver::Uninstall() {
    Base::Stopwatch::SetTickSource(nullptr);
    Runtime::SetPhaseHook(nullptr);
}

void FrameDriver::SetPhaseTicks(FramePhase phase, std::int64_t ticks) { PhaseTicks()[static_cast<std::size_t>(phase)] = ticks; }

void FrameDriver::Advance(std::int64_t ticks) { Ticks() += ticks; }

std::int64_t FrameDriver::Now() { return Ticks().load(); }

}  // namespace Engine
