#pragma once
// The class-wide state of the log front, made on its first use and never destroyed (any
// thread may log until the process ends).
//
// Two locks, never held together and never held while a logger, a callback or the engine's
// handler runs:
// - `lock` guards the logger list, the categories, the category format, the context
//   properties and their histories, the callback list and the failure records;
// - `traceLock` guards the trace state: the shared text buffer, the annotation stack,
//   the frames to skip and the excluded types.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreLogHandler.h"
#include "core/DictionaryNotReleased.h"
#include "core/Log.h"
#include "core/Logger.h"
#include "core/StringFast.h"

namespace Framework::Internal {

struct LogCallbackEntry {
    Log::LogCallbackId id;
    Log::LogCallback callback;
};

using LoggerList = std::vector<std::shared_ptr<Logger>>;
using CallbackList = std::vector<LogCallbackEntry>;

struct LogState {
    LogState();
    // The one state (made on first use).
    static LogState& Instance();

    // Calls `call(logger)` for every registered logger, in list order, on the list as it is
    // now and without holding a lock. A logger that throws is reported (once) and skipped.
    template <class Call>
    void ForEachLogger(Call&& call) {
        std::shared_ptr<const LoggerList> list;
        {
            std::lock_guard guard(lock);
            list = loggers;
        }
        for (const std::shared_ptr<Logger>& logger : *list) {
            try {
                call(*logger);
            } catch (...) {
                Log::ReportLoggerFailure(logger, std::current_exception());
            }
        }
    }

    std::atomic<bool> enabled{true};
    std::atomic<bool> debugLogEnabled{true};
    std::atomic<bool> isMasterBuild{true};
    std::atomic<bool> useStackFrameCustomizers{true};
    std::atomic<bool> buildStackTrace{false};
    std::atomic<bool> stackTraceFlushing{false};
    std::atomic<bool> engineLoggerInitialized{false};
    // The thread that called Initialize; a default id (none) before.
    std::atomic<std::thread::id> mainThread{};
    std::atomic<Engine::ILogHandler*> engineDefaultLogHandler{nullptr};
    Log::InternalLogHandler internalLogHandler;
    CoreLogHandler coreLogHandler;

    std::mutex lock;
    Log::Category defaultCategory{"white", "Misc", true};
    std::map<std::string, Log::Category, std::less<>> categoryMap;
    // The category format at first use (ResetLogForTests restores it).
    static constexpr const char* initialCategoryFormat = "<color={0}>[{1}]</color>: {2}";
    std::string categoryFormat = initialCategoryFormat;
    std::string appDataPath = "file";
    // Replaced, never changed in place: a message walks the list it took.
    std::shared_ptr<const LoggerList> loggers = std::make_shared<const LoggerList>();
    std::shared_ptr<const CallbackList> callbacks = std::make_shared<const CallbackList>();
    Log::LogCallbackId nextCallbackId = 1;
    DictionaryNotReleased<std::string, Base::FormatArg> contextProperties{32};
    DictionaryNotReleased<std::string, std::shared_ptr<std::vector<std::string>>> propertyHistory{32};
    // Loggers and callbacks whose failure was reported already.
    std::set<std::weak_ptr<Logger>, std::owner_less<std::weak_ptr<Logger>>> failedLoggers;
    std::set<Log::LogCallbackId> failedCallbacks;

    std::mutex traceLock;
    std::vector<std::string> excludedCallingTypes;
    std::vector<std::string> excludedCallingTypesString;
    // Newest on top (at the back).
    std::vector<std::shared_ptr<Log::StackFrameCustomizer>> stackFrameCustomizerList;
    int skipFrameAdd = 0;
    StringFast stRet{6100};
};

// Puts the front back to its state at first use, keeping the engine take-over (tests).
void ResetLogForTests();

}  // namespace Framework::Internal
