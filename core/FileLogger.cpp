#include "core/FileLogger.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <utility>
#include <vector>

#include "core/IOException.h"
#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"

namespace Framework {

namespace {

const std::array<std::string, 5> kLogTypeString = {"ERROR - ", "ASSERT - ", "WARNING - ", "", "EXCEPTION - "};

// The flush thread's state. Made once and never destroyed, so the thread may outlive the
// static objects of the program at exit.
struct Flusher {
    std::atomic<bool> started{false};
    std::mutex loggerListLock;  // guards fileLoggers and failure reports
    std::vector<FileLogger*> fileLoggers;

    // Tick requests: TickNow wakes the thread early and waits for the tick it asked for.
    std::mutex tickLock;
    std::condition_variable tickWake;
    std::condition_variable tickDone;
    bool tickRequested = false;
    bool inTick = false;
    std::int64_t ticks = 0;
};

Flusher& TheFlusher() {
    static Flusher* flusher = new Flusher();
    return *flusher;
}

// A flush failure to report once the flusher's locks are released.
struct FlushFailure {
    std::string path;
    std::string error;
};

}  // namespace

// ---- FileLogger ---------------------------------------------------------------------------

FileLogger::FileLogger(std::string filePath, LogFileFilter filter, std::int64_t sizeLimit)
    : _filter(std::move(filter)),
      _filePath(std::move(filePath)),
      _sizeLimit(sizeLimit),
      _fileSizeLimit(static_cast<std::int64_t>(static_cast<float>(sizeLimit) * 0.5f)) {
    {
        std::lock_guard guard(_writerLock);
        GetWriter();
        std::string header = "-------- Begin Log Session (";
        header += Base::Clock::Now().ToString();
        header += ") --------\n";
        if (_writer.Write(header)) _writeLength += static_cast<std::int64_t>(header.size());
    }
    FileLoggerFlusher::Start(this);
}

FileLogger::~FileLogger() {
    FileLoggerFlusher::Remove(this);
    ReleaseWriter();
}

bool FileLogger::logEnabled() const { return _logEnabled; }
void FileLogger::SetLogEnabled(bool value) { _logEnabled = value; }
LogSeverity FileLogger::filterLogType() const { return _filterLogType; }
void FileLogger::SetFilterLogType(LogSeverity value) { _filterLogType = value; }
bool FileLogger::showStacktrace() const { return _showStacktrace; }
void FileLogger::SetShowStacktrace(bool value) { _showStacktrace = value; }
LogSeverity FileLogger::filterStacktraceLogType() const { return _filterStacktraceLogType; }
void FileLogger::SetFilterStacktraceLogType(LogSeverity value) { _filterStacktraceLogType = value; }

std::int64_t FileLogger::writeLength() const {
    std::lock_guard guard(_writerLock);
    return _writeLength;
}

const std::string& FileLogger::LogTypeString(LogSeverity level) {
    const auto index = static_cast<std::size_t>(level);
    static const std::string none;
    return index < kLogTypeString.size() ? kLogTypeString[index] : none;
}

int FileLogger::FrameNumber() { return SystemUpdaterComponent::frameCount() + 1; }

std::string FileLogger::OldFilePath() const {
    const std::string name = Base::Path::GetFileNameWithoutExtension(_filePath) + "-old" +
                             Base::Path::GetExtension(_filePath);
    return Base::Path::Combine(Base::Path::GetDirectoryName(_filePath), name);
}

void FileLogger::GetWriter() {
    _writeLength = 0;
    if (Base::File::Exists(_filePath)) {
        const std::int64_t size = Base::File::Size(_filePath).value_or(0);
        if (size <= _fileSizeLimit) {
            _writeLength = size;
        } else {
            const std::string old = OldFilePath();
            Base::File::Delete(old);
            Base::File::Move(_filePath, old);
        }
    }
    if (_writer.Open(_filePath)) return;
    if (_writer.LastError() == Base::AppendTextWriter::Error::DirectoryNotFound) {
        Base::Directory::Create(Base::Path::GetDirectoryName(_filePath));
    }
    if (!_writer.Open(_filePath)) {
        throw IOException("Could not open the log file: " + _writer.LastErrorText());
    }
}

void FileLogger::Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                     const std::string* stacktrace) {
    (void)context;
    WriteRecord(level, message, stacktrace);
}

void FileLogger::LogException(const std::exception& exception, const Engine::Object* context) {
    (void)exception;
    (void)context;
}

void FileLogger::WriteRecord(LogSeverity level, const std::string& message, const std::string* stacktrace) {
    if (!IsLogTypeAllowed(level)) return;
    if (_filter && !_filter(message)) return;

    std::lock_guard guard(_writerLock);
    if (!_writer.IsOpen()) GetWriter();

    _sb.clear();
    _sb += "FRAME[";
    _sb += std::to_string(FrameNumber());
    _sb += "]: ";
    _sb += LogTypeString(level);
    _sb += message;
    _sb += '\n';
    if (_writer.Write(_sb)) _writeLength += static_cast<std::int64_t>(_sb.size());

    if (stacktrace != nullptr && IsStacktraceAllowed(level)) {
        if (_writer.Write(*stacktrace)) _writeLength += static_cast<std::int64_t>(stacktrace->size());
    }

    if (_writeLength > _fileSizeLimit) {
        _writer.Close();
        // A file that cannot be opened again stays closed; the next record tries again.
        try {
            GetWriter();
        } catch (const IOException&) {
        }
    }
}

bool FileLogger::FlushWriter() { return FlushWriter(nullptr); }

bool FileLogger::FlushWriter(std::string* failure) {
    std::lock_guard guard(_writerLock);
    if (!_writer.IsOpen() || _writer.Flush()) {
        _flushFailureReported = false;
        return true;
    }
    if (failure != nullptr && !_flushFailureReported) {
        _flushFailureReported = true;
        *failure = _writer.LastErrorText();
    }
    return false;
}

void FileLogger::ReleaseWriter() {
    std::lock_guard guard(_writerLock);
    if (_writer.IsOpen()) _writer.Close();
}

std::string FileLogger::GetCurrentLogFileContent() {
    std::lock_guard guard(_writerLock);
    if (!_writer.IsOpen()) GetWriter();
    if (!_writer.Close()) throw IOException("Could not close the log file: " + _writer.LastErrorText());
    std::optional<std::string> text = Base::File::ReadAllText(_filePath);
    if (!text) throw IOException("Could not read the log file " + _filePath);
    return std::move(*text);
}

// ---- FileLoggerFlusher ---------------------------------------------------------------------

void FileLogger::FileLoggerFlusher::Start(FileLogger* logger) {
    Flusher& flusher = TheFlusher();
    if (!flusher.started.exchange(true)) std::thread(&FileLoggerFlusher::WriteThreadLoop).detach();
    std::lock_guard guard(flusher.loggerListLock);
    flusher.fileLoggers.push_back(logger);
}

void FileLogger::FileLoggerFlusher::Remove(FileLogger* logger) {
    Flusher& flusher = TheFlusher();
    std::lock_guard guard(flusher.loggerListLock);
    auto& list = flusher.fileLoggers;
    list.erase(std::remove(list.begin(), list.end(), logger), list.end());
}

void FileLogger::FileLoggerFlusher::WriteThreadLoop() {
    Flusher& flusher = TheFlusher();
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(tickMilliseconds);
    while (true) {
        {
            std::unique_lock lock(flusher.tickLock);
            flusher.tickWake.wait_until(lock, next, [&] { return flusher.tickRequested; });
            flusher.tickRequested = false;
            flusher.inTick = true;
        }
        try {
            FlushAllLoggers();
        } catch (...) {
            // Nothing here throws; should it ever, the thread still goes on with the next tick.
        }
        {
            std::lock_guard lock(flusher.tickLock);
            flusher.inTick = false;
            ++flusher.ticks;
        }
        flusher.tickDone.notify_all();
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(tickMilliseconds);
    }
}

void FileLogger::FileLoggerFlusher::FlushAllLoggers() {
    Flusher& flusher = TheFlusher();
    std::vector<FlushFailure> failures;
    {
        std::lock_guard guard(flusher.loggerListLock);
        for (FileLogger* logger : flusher.fileLoggers) {
            std::string failure;
            if (!logger->FlushWriter(&failure) && !failure.empty()) failures.push_back({logger->_filePath, failure});
        }
    }
    // Reported with no lock held: the report itself reaches the file loggers.
    for (const FlushFailure& failure : failures) {
        Log::Error("Flushing the log file {0} failed ({1}); it is tried again every second.", failure.path,
                   failure.error);
    }
}

void FileLogger::FileLoggerFlusher::ReleaseAllLoggers() {
    Flusher& flusher = TheFlusher();
    std::lock_guard guard(flusher.loggerListLock);
    for (FileLogger* logger : flusher.fileLoggers) logger->ReleaseWriter();
}

void FileLogger::FileLoggerFlusher::TickNow() {
    Flusher& flusher = TheFlusher();
    if (!flusher.started) return;
    std::unique_lock lock(flusher.tickLock);
    // A tick already under way may have begun before the caller's records: wait for the next.
    const std::int64_t target = flusher.ticks + (flusher.inTick ? 2 : 1);
    flusher.tickRequested = true;
    flusher.tickWake.notify_all();
    flusher.tickDone.wait(lock, [&] { return flusher.ticks >= target; });
}

bool FileLogger::FileLoggerFlusher::started() { return TheFlusher().started; }

std::int64_t FileLogger::FileLoggerFlusher::TickCount() {
    Flusher& flusher = TheFlusher();
    std::lock_guard lock(flusher.tickLock);
    return flusher.ticks;
}

int FileLogger::FileLoggerFlusher::LoggerCount() {
    Flusher& flusher = TheFlusher();
    std::lock_guard guard(flusher.loggerListLock);
    return static_cast<int>(flusher.fileLoggers.size());
}

}  // namespace Framework
