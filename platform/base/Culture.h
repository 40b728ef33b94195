#pragma once
// Cultures: the conventions for writing and reading numbers and dates, and for letter case.
// The program runs under one current culture (the invariant one unless set), which the
// formatter and the parsers use when no culture is passed.

#include <string>
#include <string_view>
#include <vector>

namespace Base {

class Culture {
public:
    // How numbers are written and read.
    struct NumberFormat {
        std::string decimalSeparator = ".";
        std::string groupSeparator = ",";
        // Digits per group from the decimal separator leftwards; the last size repeats,
        // and a last size of 0 leaves the remaining digits ungrouped.
        std::vector<int> groupSizes = {3};
        std::string negativeSign = "-";
        std::string positiveSign = "+";
        int decimalDigits = 2;  // default precision of "F" and "N"
        std::string percentSymbol = "%";
        std::string perMilleSymbol = "\xE2\x80\xB0";  // U+2030
        int percentDecimalDigits = 2;  // default precision of "P"
        // "P" layout: 0 is "n %" / "-n %", 1 is "n%" / "-n%".
        int percentPattern = 0;
        std::string nanSymbol = "NaN";
        std::string positiveInfinitySymbol = "Infinity";
        std::string negativeInfinitySymbol = "-Infinity";
    };

    // How dates are written. Patterns use the custom date-time letters of DateTime
    // (yyyy, MM, dd, HH, mm, ss, fff, tt, ...); "/" and ":" in a pattern stand for the
    // separators below, other characters are written as they are.
    struct DateTimeFormat {
        std::string shortDatePattern = "MM/dd/yyyy";
        std::string longTimePattern = "HH:mm:ss";
        std::string dateSeparator = "/";
        std::string timeSeparator = ":";
        std::string amDesignator = "AM";
        std::string pmDesignator = "PM";
        std::vector<std::string> monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
        std::vector<std::string> abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::vector<std::string> dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        std::vector<std::string> abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    };

    Culture(std::string name, NumberFormat numbers, DateTimeFormat dates);

    // The culture-independent conventions: "." decimals, "," groups of 3, "-" sign,
    // dates "MM/dd/yyyy HH:mm:ss". Its name is "".
    static const Culture& Invariant();
    // The culture in effect for the whole process (Invariant until SetCurrent).
    static const Culture& Current();
    // Makes a copy of `culture` current. The copy lives to the end of the process, so a
    // reference obtained from Current() stays valid after a later change.
    static void SetCurrent(const Culture& culture);

    const std::string& Name() const { return _name; }
    const NumberFormat& Numbers() const { return _numbers; }
    const DateTimeFormat& Dates() const { return _dates; }

    const std::string& DecimalSeparator() const { return _numbers.decimalSeparator; }
    const std::string& GroupSeparator() const { return _numbers.groupSeparator; }
    // The size of the group next to the decimal separator (0 when digits are not grouped).
    int GroupSize() const { return _numbers.groupSizes.empty() ? 0 : _numbers.groupSizes.front(); }
    const std::string& NegativeSign() const { return _numbers.negativeSign; }
    // The general date-and-time pattern: the short date, a blank and the long time.
    std::string GeneralDateTimePattern() const;

    // Letter case under this culture. ASCII letters and the Latin-1 letters
    // (U+00C0..U+00DE and U+00E0..U+00FE, less the signs U+00D7 and U+00F7) change case;
    // every other character, and malformed bytes, are kept as they are.
    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    // Text equality that ignores letter case by the rule above.
    bool EqualsIgnoreCase(std::string_view a, std::string_view b) const;

private:
    std::string _name;
    NumberFormat _numbers;
    DateTimeFormat _dates;
};

// Makes a culture current for the lifetime of the scope and restores the previous one.
class CurrentCultureScope {
public:
    explicit CurrentCultureScope(const Culture& culture) : _previous(Culture::Current()) {
        Culture::SetCurrent(culture);
    }
    ~CurrentCultureScope() { Culture::SetCurrent(_previous); }
    CurrentCultureScope(const CurrentCultureScope&) = delete;
    CurrentCultureScope& operator=(const CurrentCultureScope&) = delete;

private:
    const Culture& _previous;
};

}  // namespace Base
