#pragma once
// The tagged logger of the core library's minimal logging layer (Varnok::Logging::Logger):
// numeric levels, a tag, and appenders it hands its events to. It stands beside the log
// front (Framework::Log) and shares nothing with it.
//
//   Varnok::Logging::Logger log("Net", Logger::LEVEL_WARN,
//                               std::make_shared<ConsoleLogAppender>(Logger::LEVEL_ALL));
//   log.Warning("lost {0} packets", 3);   // standard error: "lost 3 packets"
//   log.Info("ignored");                  // below the logger's threshold

#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LogAppender.h"

namespace Varnok::Logging {

class Logger : public LogAppender {
public:
    static constexpr const char* DEFAULT_TAG = "ANY";
    static constexpr std::int32_t LEVEL_OFF = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t LEVEL_FATAL = 600;
    static constexpr std::int32_t LEVEL_ERROR = 500;
    static constexpr std::int32_t LEVEL_WARN = 400;
    static constexpr std::int32_t LEVEL_INFO = 300;
    static constexpr std::int32_t LEVEL_DEBUG = 200;
    static constexpr std::int32_t LEVEL_TRACE = 100;
    static constexpr std::int32_t LEVEL_ALL = std::numeric_limits<std::int32_t>::min();

    // No appenders; an absent tag is "ANY".
    Logger(std::optional<std::string> tag, std::int32_t level);
    // One appender; the tag is kept as given (absent stays empty).
    Logger(std::optional<std::string> tag, std::int32_t level, std::shared_ptr<LogAppender> appender);

    const std::string& Tag() const { return _tag; }
    void AddAppender(std::shared_ptr<LogAppender> appender);

    // Nothing below the logger's threshold; otherwise the event goes to the appenders
    // whose thresholds it reaches. An appender's error reaches the caller.
    void Log(std::int32_t level, std::string_view message, std::span<const Base::FormatArg> args = {});
    void Debug(std::string_view message, std::span<const Base::FormatArg> args = {}) { Log(LEVEL_DEBUG, message, args); }
    void Info(std::string_view message, std::span<const Base::FormatArg> args = {}) { Log(LEVEL_INFO, message, args); }
    void Warning(std::string_view message, std::span<const Base::FormatArg> args = {}) { Log(LEVEL_WARN, message, args); }
    void Error(std::string_view message, std::span<const Base::FormatArg> args = {}) { Log(LEVEL_ERROR, message, args); }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    void Debug(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Debug(message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    void Info(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Info(message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    void Warning(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Warning(message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    void Error(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Error(message, std::span<const Base::FormatArg>(list));
    }
    // An error "<type's full name>: <message>\n<its stack trace>".
    void Exception(const std::exception& e);

    // Hands the event to each appender, in order, whose threshold it reaches.
    void InternalWriteLog(const LogEvent& event) override;

private:
    std::string _tag;
    std::vector<std::shared_ptr<LogAppender>> _appenders;
};

}  // namespace Varnok::Logging
