#include "platform/base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Base {
namespace {

constexpr std::int64_t kTicksPerMinute = 600000000;
constexpr std::int64_t kTicksPerHour = 36000000000;
constexpr std::int64_t kDaysToUnixEpoch = 719162;  // from 0001-01-01 to 1970-01-01

constexpr const char* kBadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadResult = "The added or subtracted value results in an un-representable DateTime.";

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysToUnixEpoch); }

// The local zone's offset from UTC, in ticks, at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond));
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    const std::int64_t guess = LocalOffsetAtUtc(localTicks);
    const std::int64_t offset = LocalOffsetAtUtc(localTicks - guess);
    return localTicks - offset;
}

void CheckRange(std::int64_t ticks, const char* message) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw ArgumentOutOfRangeException("ticks", message);
}

std::string Padded(std::int64_t value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    if (value < 0) text.insert(text.begin(), '-');
    return text;
}

// How many times the character at `i` repeats.
int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

std::string OffsetText(std::int64_t offsetTicks, int letters) {
    const char sign = offsetTicks < 0 ? '-' : '+';
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / kTicksPerMinute;
    std::string out(1, sign);
    if (letters == 1) return out + std::to_string(minutes / 60);
    out += Padded(minutes / 60, 2);
    if (letters >= 3) {
        out += ':';
        out += Padded(minutes % 60, 2);
    }
    return out;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    CheckRange(ticks, "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException({}, kBadDate);
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysToUnixEpoch;
    _ticks = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }
int DateTime::Hour() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / kTicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
    const int year = Year();
    const std::int64_t first = DaysFromCivil(year, 1, 1) + kDaysToUnixEpoch;
    return static_cast<int>(_ticks / kTicksPerDay - first) + 1;
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % kTicksPerDay, _kind); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // -_ticks cannot overflow (ticks are never negative); -ticks could, for the most negative count.
    if ((ticks > 0 && _ticks > kMaxTicks - ticks) || (ticks < 0 && ticks < -_ticks)) {
        throw ArgumentOutOfRangeException("value", kBadResult);
    }
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(std::int64_t ms) const {
    if (ms > kMaxTicks / kTicksPerMillisecond || ms < -kMaxTicks / kTicksPerMillisecond) {
        throw ArgumentOutOfRangeException("value", kBadResult);
    }
    return AddTicks(ms * kTicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks))) throw ArgumentOutOfRangeException("value", kBadResult);
    return AddTicks(static_cast<std::int64_t>(ticks));
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const std::int64_t utc = LocalToUtcTicks(_ticks);
    return DateTime(std::clamp<std::int64_t>(utc, 0, kMaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t local = _ticks + LocalOffsetAtUtc(_ticks);
    return DateTime(std::clamp<std::int64_t>(local, 0, kMaxTicks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMs() const {
    return FloorDiv(ToUniversalTime()._ticks - kUnixEpochTicks, kTicksPerMillisecond);
}

DateTime DateTime::FromUnixMs(std::int64_t ms) {
    constexpr std::int64_t kMinMs = -kUnixEpochTicks / kTicksPerMillisecond;
    constexpr std::int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond;
    if (ms < kMinMs || ms > kMaxMs) throw ArgumentOutOfRangeException("milliseconds");
    return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString({}, Culture::Current()); }

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    const Culture::DateTimeFormat& df = culture.Dates();
    std::string pattern;
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd': pattern = df.shortDatePattern; break;
            case 'T': pattern = df.longTimePattern; break;
            case 'G': pattern = culture.GeneralDateTimePattern(); break;
            case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
            case 'o':
            case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; break;
            case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
            default: throw FormatException();
        }
        format = pattern;
    }

    const Civil date = CivilOf(_ticks);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = RunLength(format, i);
        switch (c) {
            case 'y':
                out += n <= 2 ? Padded(date.year % 100, n) : Padded(date.year, n);
                break;
            case 'M':
                if (n <= 2) out += Padded(date.month, n);
                else out += (n == 3 ? df.abbreviatedMonthNames : df.monthNames).at(static_cast<std::size_t>(date.month - 1));
                break;
            case 'd':
                if (n <= 2) out += Padded(date.day, n);
                else out += (n == 3 ? df.abbreviatedDayNames : df.dayNames).at(static_cast<std::size_t>(DayOfWeek()));
                break;
            case 'H':
                out += Padded(Hour(), std::min(n, 2));
                break;
            case 'h':
                out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                out += Padded(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Padded(Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw FormatException();
                std::string digits = Padded(_ticks % kTicksPerSecond, 7).substr(0, static_cast<std::size_t>(n));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // A trimmed fraction also drops the '.' written just before it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& designator = Hour() < 12 ? df.amDesignator : df.pmDesignator;
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'K':
                if (_kind == DateTimeKind::Utc) out += 'Z';
                else if (_kind == DateTimeKind::Local) out += OffsetText(LocalOffsetAtUtc(LocalToUtcTicks(_ticks)), 3);
                break;
            case 'z': {
                const std::int64_t offset = _kind == DateTimeKind::Utc ? 0 : LocalOffsetAtUtc(LocalToUtcTicks(_ticks));
                out += OffsetText(offset, n);
                break;
            }
            case '/':
                out += df.dateSeparator;
                break;
            case ':':
                out += df.timeSeparator;
                break;
            case '\'':
            case '"': {
                const std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) throw FormatException();
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out += format[i + 1];
                i += 2;
                continue;
            case '%':
                i += 1;  // "%d": a single custom letter
                continue;
            default:
                out.append(static_cast<std::size_t>(n), c);
                break;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace Base
