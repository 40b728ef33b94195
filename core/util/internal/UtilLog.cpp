#include "core/util/internal/UtilLog.h"

#include <cstdio>
#include <mutex>

namespace Framework::Internal {

namespace {
std::mutex g_lock;
UtilLogSink g_sink;

void Write(UtilLogLevel level, const std::string& text) {
    UtilLogSink sink;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        sink = g_sink;
    }
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace

void SetUtilLogSink(UtilLogSink sink) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_sink = std::move(sink);
}

void UtilLogError(const std::string& message) { Write(UtilLogLevel::Error, message); }

void UtilLogWarning(const std::string& message) { Write(UtilLogLevel::Warning, message); }

void UtilLogException(const std::exception& error, const std::string& intro) {
    Write(UtilLogLevel::Exception, intro + "\n" + error.what());
}

}  // namespace Framework::Internal
