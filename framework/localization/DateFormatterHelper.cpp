#include "framework/localization/DateFormatterHelper.h"

#include <cmath>

#include "framework/localization/LocalizationManager.h"

namespace Framework::Localization {

namespace {
const char* ShortKey(Data::TimeUnit unit) {
    switch (unit) {
        case Data::TimeUnit::SECONDS: return "Time.ShortSecond";
        case Data::TimeUnit::MINUTES: return "Time.ShortMinute";
        case Data::TimeUnit::HOURS: return "Time.ShortHour";
        case Data::TimeUnit::DAYS: return "Time.ShortDay";
        case Data::TimeUnit::WEEKS: return "Time.ShortWeek";
        case Data::TimeUnit::MONTH: return "Time.ShortMonth";
    }
    return nullptr;
}

// A truncating conversion that saturates instead of overflowing (NaN gives 0).
std::int64_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}
}  // namespace

std::string DateFormatterHelper::GetShortLocalized(std::int64_t length, Data::TimeUnit unit) {
    const char* key = ShortKey(unit);
    if (key == nullptr) return {};
    return LocalizationManager::Instance()->GetIndexed(key, std::to_string(length));
}

std::string DateFormatterHelper::FormatDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                                std::int64_t seconds) {
    std::string text;
    const auto add = [&text](std::int64_t length, Data::TimeUnit unit) {
        if (!text.empty()) text += ' ';
        text += GetShortLocalized(length, unit);
    };
    if (days >= 1) add(days, Data::TimeUnit::DAYS);
    if (hours >= 1) add(hours, Data::TimeUnit::HOURS);
    if (minutes >= 1) add(minutes, Data::TimeUnit::MINUTES);
    if (seconds >= 1 && hours <= 9 && days == 0) add(seconds, Data::TimeUnit::SECONDS);
    return text;
}

std::string DateFormatterHelper::FormatDurationInSeconds(double totalInSeconds) {
    const double within = std::fmod(totalInSeconds, 86400.0);
    const std::int64_t hours = Truncate(within / 3600.0 + (totalInSeconds - within) / 86400.0 * 24.0);
    const std::int64_t minutes = Truncate(std::fmod(within / 60.0, 60.0));
    const std::int64_t seconds = Truncate(std::fmod(within, 60.0));
    return FormatDuration(0, hours, minutes, seconds);
}

}  // namespace Framework::Localization
