#pragma once
// The logger that appends every message it accepts, with its stack trace, to a text file
// (UTF-8 without byte-order mark, "\n" line breaks).
//
//   auto file = std::make_shared<FileLogger>(Engine::Application::persistentDataPath() + "/FileLoggers/Log.txt",
//                                            nullptr, 20000000);
//   file->SetShowStacktrace(true);
//   file->SetFilterLogType(LogSeverity::Log);
//
// The file:
// - every construction on a file appends a header line
//   "-------- Begin Log Session (<local date and time>) --------";
// - every accepted message appends "FRAME[<n>]: <prefix><message>\n" (prefixes "ERROR - ",
//   "ASSERT - ", "WARNING - ", none for Log, "EXCEPTION - "), followed by the message's
//   stack trace when one was built and IsStacktraceAllowed holds for the level; <n> is the
//   engine frame number the update loop stored at the start of its frame, plus one (1
//   before the update loop's first frame);
// - once the bytes written since the file was opened, added to its size at that opening,
//   exceed half the size limit, the file is moved aside to "<name>-old<extension>" in the
//   same folder (replacing an earlier one) and a new file begins, without a header. A file
//   already over that size when it is opened is moved aside first.
//
// Records are buffered, never flushed one by one: they reach the file when the buffer
// fills, when the writer is released, or when the one flush thread of the process flushes
// every file logger, once a second. A flush that fails is reported once through the log
// front and tried again at the next tick; the flush thread never ends.
//
// Any thread may log; one lock per logger guards its writer, counters and record text.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/Logger.h"
#include "platform/base/AppendTextWriter.h"

namespace Framework {

// Decides from the message text whether a message is written.
using LogFileFilter = std::function<bool(const std::string& message)>;

class FileLogger : public Logger {
public:
    // Opens the file (creating its folder when missing; moving it aside first when it is too
    // large), writes the header and registers the logger with the flush thread. When the
    // file cannot be opened at the second attempt, IOException is raised, nothing is
    // written and nothing is registered. `filter` may be empty (no filter).
    FileLogger(std::string filePath, LogFileFilter filter, std::int64_t sizeLimit);
    // Leaves the flush thread's list, then flushes and closes the file.
    ~FileLogger() override;

    // Defaults: enabled, filterLogType Error, no stack traces, filterStacktraceLogType Log.
    bool logEnabled() const override;
    void SetLogEnabled(bool value) override;
    LogSeverity filterLogType() const override;
    void SetFilterLogType(LogSeverity value) override;
    bool showStacktrace() const override;
    void SetShowStacktrace(bool value) override;
    LogSeverity filterStacktraceLogType() const override;
    void SetFilterStacktraceLogType(LogSeverity value) override;

    // Writes one record (see above); the context is not used. A message whose level the
    // logger refuses, or that the filter refuses, changes nothing. When no file is open and
    // opening it fails, IOException is raised; an error while writing loses the record.
    void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override;
    // Nothing: exceptions reach the file as Error messages through the front.
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    // Flushes the open file, if any; false when the flush failed (the text stays buffered
    // for the next flush).
    bool FlushWriter();
    // Flushes and closes the open file, if any; the next record opens it again.
    void ReleaseWriter();
    // The whole text of the file, the buffered records included. The file is closed on the
    // way (the next record opens it again). Raises IOException when closing or reading
    // fails.
    std::string GetCurrentLogFileContent();

    const std::string& filePath() const { return _filePath; }
    std::int64_t sizeLimit() const { return _sizeLimit; }
    // Half the size limit: the size past which the file is moved aside.
    std::int64_t fileSizeLimit() const { return _fileSizeLimit; }
    // The file's size when it was opened plus the bytes written since.
    std::int64_t writeLength() const;
    // The record prefix of each level, indexed by LogSeverity.
    static const std::string& LogTypeString(LogSeverity level);

    // The frame number records show: the update loop's stored frame number plus one.
    static int FrameNumber();

    // The one flush thread of the process, started by the first file logger.
    class FileLoggerFlusher {
    public:
        static constexpr int tickMilliseconds = 1000;

        // Starts the thread when it is not running yet, then adds the logger to its list.
        static void Start(FileLogger* logger);
        // The thread's body: every second (or at once when a tick is asked for),
        // FlushAllLoggers. It never ends.
        static void WriteThreadLoop();
        // FlushWriter of every registered logger, in registration order. A failure is
        // reported once per logger through the log front (until a flush succeeds again).
        static void FlushAllLoggers();
        // ReleaseWriter of every registered logger, in registration order.
        static void ReleaseAllLoggers();
        // Has the thread run one tick now, without waiting for the rest of its second, and
        // returns once that tick is done (at once when the thread is not running).
        static void TickNow();
        static bool started();
        // The ticks the thread has finished.
        static std::int64_t TickCount();
        static int LoggerCount();

    private:
        friend class FileLogger;
        static void Remove(FileLogger* logger);
    };

protected:
    // Writes one record of `message` at `level` when IsLogTypeAllowed and the filter let it
    // through; `stacktrace` (may be null) follows when IsStacktraceAllowed.
    void WriteRecord(LogSeverity level, const std::string& message, const std::string* stacktrace);

private:
    // FlushWriter; when the flush fails for the first time since one last worked, `failure`
    // (may be null) gets the error's text.
    bool FlushWriter(std::string* failure);
    // Opens the file, moving it aside first when it is over fileSizeLimit. _writerLock held.
    void GetWriter();
    // The "-old" companion of the file.
    std::string OldFilePath() const;

    std::atomic<bool> _logEnabled{true};
    std::atomic<LogSeverity> _filterLogType{LogSeverity::Error};
    std::atomic<bool> _showStacktrace{false};
    std::atomic<LogSeverity> _filterStacktraceLogType{LogSeverity::Log};
    LogFileFilter _filter;
    std::string _filePath;
    std::int64_t _sizeLimit;

    mutable std::mutex _writerLock;
    Base::AppendTextWriter _writer;
    std::int64_t _writeLength = 0;
    std::int64_t _fileSizeLimit;
    std::string _sb;                     // the record being built, reused
    bool _flushFailureReported = false;  // since the last flush that worked
};

}  // namespace Framework
