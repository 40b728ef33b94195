#pragma once
// Where the core utilities write their log lines (conversion failures of configuration
// trees, failures while searching modules). One place, so that the lines reach the log
// front in one way.

#include <exception>
#include <functional>
#include <string>

namespace Framework::Internal {

// An error line, taken literally (no format arguments).
void UtilLogError(const std::string& message);
// A warning line, taken literally.
void UtilLogWarning(const std::string& message);
// An exception with an introduction line.
void UtilLogException(const std::exception& error, const std::string& intro);

// Replaces where the lines go (tests); an empty sink restores the default.
enum class UtilLogLevel { Error, Warning, Exception };
using UtilLogSink = std::function<void(UtilLogLevel level, const std::string& text)>;
void SetUtilLogSink(UtilLogSink sink);

}  // namespace Framework::Internal
