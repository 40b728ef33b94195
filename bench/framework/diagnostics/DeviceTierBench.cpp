// The device classifiers on a model no table knows, their slowest case: the quality manager's
// tier choice by the Android rule (the strict pass, then the loose pass, through the three
// lists) and the performance classifier's level (both lists searched). Microseconds per call.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/diagnostics/quality/DevicePerformanceDetection.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "platform/engine/SystemInfo.h"

namespace {

using Framework::Diagnostics::DevicePerformanceDetection;
using Framework::Diagnostics::QualitySettingsManager;

const std::string UnknownModel = "Acme ZZ-9000 Ultra";

void BM_TierOfUnknownAndroidModel(benchmark::State& state) {
    QualitySettingsManager manager;  // its classification only
    for (auto _ : state) benchmark::DoNotOptimize(manager.ChooseQualityLevelFromDeviceSpecs(UnknownModel));
    if (manager.isKnownPhone) state.SkipWithError("the model is known");
}
BENCHMARK(BM_TierOfUnknownAndroidModel)->Unit(benchmark::kMicrosecond);

void BM_DetectQualityLevelOfUnknownModel(benchmark::State& state) {
    Engine::SystemInfo::SetDeviceModel(UnknownModel);
    if (DevicePerformanceDetection::DetectQualityLevel() != 1) state.SkipWithError("the model is known");
    for (auto _ : state) benchmark::DoNotOptimize(DevicePerformanceDetection::DetectQualityLevel());
}
BENCHMARK(BM_DetectQualityLevelOfUnknownModel)->Unit(benchmark::kMicrosecond);

}  // namespace
