// The cost of one log-file record to the code that logs: records go to a buffered writer
// (flushed by the background thread, never per record), with and without a stack trace, and
// with the file moved aside whenever it passes a small size limit.

#include <benchmark/benchmark.h>

#include <string>

#include "core/FileLogger.h"
#include "platform/base/TemporaryFolder.h"

namespace {

using Framework::FileLogger;
using Framework::LogSeverity;

void FileLoggerRecord(benchmark::State& state) {
    Base::TemporaryFolder folder("cellblock-bench-");
    const bool withTrace = state.range(0) != 0;
    FileLogger logger(folder.In("Log.txt"), nullptr, 2000000000);
    logger.SetFilterLogType(LogSeverity::Log);
    logger.SetShowStacktrace(withTrace);
    const std::string message = "Loaded level 3 with 120 entities in 0.25 s";
    const std::string trace =
        "Game.LevelLoader:Load(string) (at Game/LevelLoader.cpp:120)\n"
        "Game.Boot:Start() (at Game/Boot.cpp:40)\n`\n\n";
    for (auto _ : state) logger.Log(LogSeverity::Warning, message, nullptr, withTrace ? &trace : nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FileLoggerRecord)->Arg(0)->Arg(1);

void FileLoggerRecordWithRotation(benchmark::State& state) {
    Base::TemporaryFolder folder("cellblock-bench-");
    FileLogger logger(folder.In("Log.txt"), nullptr, 200000);  // moved aside every ~100 kB
    logger.SetFilterLogType(LogSeverity::Log);
    const std::string message = "Loaded level 3 with 120 entities in 0.25 s";
    for (auto _ : state) logger.Log(LogSeverity::Log, message, nullptr, nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FileLoggerRecordWithRotation);

}  // namespace
