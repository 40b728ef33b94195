#pragma once
// A buffered writer that appends UTF-8 text (no byte-order mark) to a file, creating it when
// missing. Text reaches the file when the buffer fills, on Flush, and on Close. Every
// failure is answered by false and described by LastError(); nothing is thrown.
// Text that failed to reach the file stays buffered and goes with the next Flush, up to a
// bound (kMaxPendingBytes): text that does not fit beside it is refused while the file still
// refuses what is pending. Text larger than the bound is written through at once, after what
// is pending. One writer is used by one thread at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace Base {

class AppendTextWriter {
public:
    enum class Error { None, DirectoryNotFound, AccessDenied, NotOpen, Other };

    static constexpr std::size_t kBufferBytes = 16 * 1024;
    static constexpr std::size_t kMaxPendingBytes = 4 * 1024 * 1024;

    AppendTextWriter() = default;
    ~AppendTextWriter();  // flushes and closes; errors are dropped
    AppendTextWriter(AppendTextWriter&& other) noexcept;
    AppendTextWriter& operator=(AppendTextWriter&& other) noexcept;
    AppendTextWriter(const AppendTextWriter&) = delete;
    AppendTextWriter& operator=(const AppendTextWriter&) = delete;

    // Opens `path` for appending (closing any file open before). DirectoryNotFound tells the
    // caller to create the folder and try again.
    bool Open(std::string_view path);
    bool IsOpen() const { return _fd >= 0; }
    bool Write(std::string_view text);
    bool Flush();
    // Flushes and closes; the writer is closed afterwards even when the flush failed.
    bool Close();

    Error LastError() const { return _error; }
    const std::string& LastErrorText() const { return _errorText; }
    const std::string& FilePath() const { return _path; }

private:
    bool Fail(Error error, int errnoValue);
    // Writes the bytes to the file; `done` counts those written, also on failure.
    bool WriteBytes(std::string_view bytes, std::size_t& done);
    bool WritePending();
    // Writes text past the bound straight to the file (nothing is pending).
    bool WriteThrough(std::string_view text);

    int _fd = -1;
    std::string _path;
    std::string _pending;
    Error _error = Error::None;
    std::string _errorText;
};

}  // namespace Base
