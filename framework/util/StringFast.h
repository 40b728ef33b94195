#pragma once
// The display-text builder of the framework (scores, counters, timers shown every frame):
// one reusable buffer, numbers appended digit by digit, the finished string built once per
// change, and a change test so that a caller rebuilds the text only when its value changed.
//
// It is the core builder (core/StringFast.h, Framework::StringFast) with the framework's
// rules where they differ: Replace of an empty text does nothing (instead of raising), an
// absent replacement removes the occurrences, and the change test accepts absent values
// (two absent values are equal). Numbers, growth, caching and the Set forms are the core
// builder's: every int and every float (up to 3.4e38, down to 1e-45, NaN and infinities)
// has its form without ever writing past the buffer.
//
//   Framework::Util::StringFast label(16);
//   if (label.IsModified(score)) label.Set("Score: ", score);
//   text.SetText(label.ToString());
//
// Main thread only.

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/StringFast.h"
#include "core/internal/ReferenceLike.h"

namespace Framework::Util {

class StringFast {
public:
    explicit StringFast(int initialCapacity = 32) : _text(initialCapacity) {}

    // Lengths in UTF-16 code units.
    int Length() const { return _text.Length(); }
    int Capacity() const { return _text.Capacity(); }
    bool IsEmpty() const { return _text.IsEmpty(); }
    // The content, built once per change (the same string object until the next change).
    const std::string& ToString() const { return _text.ToString(); }

    StringFast& Clear() {
        _text.Clear();
        return *this;
    }
    StringFast& Add(std::string_view value) {
        _text.Add(value);
        return *this;
    }
    StringFast& Add(const char* value) {
        _text.Add(value);
        return *this;
    }
    StringFast& Add(int value) {
        _text.Add(value);
        return *this;
    }
    // At most `decimals` digits after the point (negative: about seven significant digits);
    // trailing zeros of the fraction dropped, halves rounded to even.
    StringFast& Add(float valueF, int decimals) {
        _text.Add(valueF, decimals);
        return *this;
    }
    template <Internal::ObjectArg T>
    StringFast& Add(const T& value) {
        _text.Add(value);
        return *this;
    }
    // Appends " | ".
    StringFast& Sep() {
        _text.Sep();
        return *this;
    }

    // The content replaced. The text forms keep the given text as the finished string.
    StringFast& Set(std::string str) {
        _text.Set(std::move(str));
        return *this;
    }
    StringFast& Set(const char* str) {
        _text.Set(str);
        return *this;
    }
    StringFast& Set(int str) {
        _text.Set(str);
        return *this;
    }
    StringFast& Set(float str) {
        _text.Set(str);
        return *this;
    }
    template <Internal::ObjectArg T>
    StringFast& Set(const T& str) {
        _text.Set(str);
        return *this;
    }
    StringFast& Set(std::span<const Base::FormatArg> str) {
        _text.Set(str);
        return *this;
    }
    template <class A, class B, class... More>
    StringFast& Set(const A& a, const B& b, const More&... more)
        requires(sizeof...(More) <= 2)
    {
        _text.Set(a, b, more...);
        return *this;
    }

    // Every occurrence of oldStr, left to right and without overlaps, becomes newStr; an
    // empty content or an empty oldStr changes nothing.
    StringFast& Replace(std::string_view oldStr, std::string_view newStr) {
        if (_text.IsEmpty() || oldStr.empty()) return *this;
        _text.Replace(oldStr, newStr);
        return *this;
    }
    // An absent replacement removes the occurrences.
    StringFast& Replace(std::string_view oldStr, const char* newStr) {
        return Replace(oldStr, newStr == nullptr ? std::string_view() : std::string_view(newStr));
    }

    // True, keeping the value, when it differs from the one given last time.
    bool IsModified(int newControlValue) { return _text.IsModified(newControlValue); }
    bool IsModified(std::string_view newControlValue) { return ChangedToPresent(newControlValue); }
    // nullptr is an absent value.
    bool IsModified(const char* newControlValue) {
        return newControlValue == nullptr ? ChangedToAbsent() : ChangedToPresent(std::string_view(newControlValue));
    }
    // Absent values (null pointers) equal each other; at first the kept value is absent.
    template <class T>
        requires(!Framework::Internal::StringLike<T> && std::equality_comparable<T> && std::copy_constructible<T>)
    bool IsModified(const T& newControlValue) {
        return Framework::Internal::IsAbsent(newControlValue) ? ChangedToAbsent() : ChangedToPresent(newControlValue);
    }

private:
    // The core builder keeps the last present value; this builder adds whether the last
    // value was absent.
    bool ChangedToAbsent() {
        if (m_valueControlAbsent) return false;
        m_valueControlAbsent = true;
        return true;
    }
    template <class T>
    bool ChangedToPresent(const T& value) {
        const bool differs = _text.IsModified(value);
        if (!m_valueControlAbsent) return differs;
        m_valueControlAbsent = false;
        return true;
    }

    Framework::StringFast _text;
    bool m_valueControlAbsent = true;
};

}  // namespace Framework::Util
