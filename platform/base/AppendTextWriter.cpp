#include "platform/base/AppendTextWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Base {

AppendTextWriter::~AppendTextWriter() { Close(); }

AppendTextWriter::AppendTextWriter(AppendTextWriter&& other) noexcept
    : _fd(std::exchange(other._fd, -1)),
      _path(std::move(other._path)),
      _pending(std::move(other._pending)),
      _error(other._error),
      _errorText(std::move(other._errorText)) {}

AppendTextWriter& AppendTextWriter::operator=(AppendTextWriter&& other) noexcept {
    if (this != &other) {
        Close();
        _fd = std::exchange(other._fd, -1);
        _path = std::move(other._path);
        _pending = std::move(other._pending);
        _error = other._error;
        _errorText = std::move(other._errorText);
    }
    return *this;
}

bool AppendTextWriter::Fail(Error error, int errnoValue) {
    _error = error;
    _errorText = errnoValue != 0 ? std::strerror(errnoValue) : "the writer is not open";
    if (!_path.empty()) _errorText += " (" + _path + ")";
    return false;
}

bool AppendTextWriter::Open(std::string_view path) {
    Close();
    _path = std::string(path);
    _error = Error::None;
    _errorText.clear();
    const int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int e = errno;
        return Fail(e == ENOENT || e == ENOTDIR ? Error::DirectoryNotFound
                    : e == EACCES || e == EPERM || e == EROFS ? Error::AccessDenied
                                                              : Error::Other,
                    e);
    }
    _fd = fd;
    return true;
}

bool AppendTextWriter::Write(std::string_view text) {
    if (_fd < 0) return Fail(Error::NotOpen, 0);
    if (_pending.size() + text.size() > kMaxPendingBytes) {
        // No room beside what is pending: that goes first (it may be text the file refused
        // earlier; when it still does, the new text is refused with that error).
        if (!WritePending()) return false;
        // Text larger than the bound goes straight to the file.
        if (text.size() > kMaxPendingBytes) return WriteThrough(text);
    }
    _pending.append(text);
    if (_pending.size() >= kBufferBytes) return WritePending();
    return true;
}

bool AppendTextWriter::WriteBytes(std::string_view bytes, std::size_t& done) {
    done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            return Fail(e == EACCES || e == EPERM ? Error::AccessDenied : Error::Other, e);
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool AppendTextWriter::WritePending() {
    std::size_t done = 0;
    const bool ok = WriteBytes(_pending, done);
    _pending.erase(0, done);
    return ok;
}

bool AppendTextWriter::WriteThrough(std::string_view text) {
    std::size_t done = 0;
    if (WriteBytes(text, done)) return true;
    // What the file refused is kept for the next flush when it fits within the bound.
    if (text.size() - done <= kMaxPendingBytes) _pending.assign(text.substr(done));
    return false;
}

bool AppendTextWriter::Flush() {
    if (_fd < 0) return Fail(Error::NotOpen, 0);
    return WritePending();
}

bool AppendTextWriter::Close() {
    if (_fd < 0) {
        _pending.clear();
        return true;
    }
    bool ok = WritePending();
    if (::close(_fd) != 0 && ok) ok = Fail(Error::Other, errno);
    _fd = -1;
    _pending.clear();
    return ok;
}

}  // namespace Base
