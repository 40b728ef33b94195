#pragma once
// A reusable text builder for text that is rebuilt often (stack traces, property histories,
// texts shown every frame). It keeps one buffer of 16-bit characters that only grows,
// appends strings, integers and floats into it without making intermediate strings
// (numbers are written digit by digit), and builds the finished UTF-8 string once, caching
// it until the text changes. Lengths and capacities count UTF-16 code units.
//
// Keep one builder for the lifetime of its owner and Clear it before each use:
//   StringFast sb(100);
//   sb.Clear().Add("hp ").Add(42).Sep().Add(1.5f, 2);   // "hp 42 | 1.5"
//   const std::string& text = sb.ToString();            // built once, then cached

#include <any>
#include <climits>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/internal/ReferenceLike.h"
#include "core/internal/TextForm.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework {

namespace Internal {

// A value with a text form: a string, an object with ToString(), anything the formatter
// takes, or a pointer to one of those.
template <class T>
concept HasTextForm = StringLike<T> || HasToString<T> || std::constructible_from<Base::FormatArg, const T&> ||
                      (IsNullablePointer<T>::value && requires(const T& p) {
                          requires HasToString<std::remove_cvref_t<decltype(*p)>> ||
                                       std::constructible_from<Base::FormatArg, decltype(*p)>;
                      });

// The "object" forms: anything with a text form that has no form of its own (strings,
// 32-bit integers and 32-bit floats have their own).
template <class T>
concept ObjectArg = HasTextForm<T> && !StringLike<T> && !std::same_as<std::remove_cvref_t<T>, int> &&
                    !std::same_as<std::remove_cvref_t<T>, float>;

}  // namespace Internal

class StringFast {
public:
    explicit StringFast(int initialCapacity = 32);

    // The text's length in UTF-16 code units.
    int Length() const { return m_bufferPos; }
    // The buffer's length in UTF-16 code units.
    int Capacity() const { return m_charsCapacity; }
    bool IsEmpty() const { return m_bufferPos == 0; }

    // The finished text. Built only when the text changed since the last call; otherwise
    // the same string object is returned again.
    const std::string& ToString() const;

    // Empty text; the buffer stays.
    StringFast& Clear();

    StringFast& Add(std::string_view value);
    StringFast& Add(const char* value);
    // Exact decimal form, the most negative value included.
    StringFast& Add(int value);
    // Decimal form with at most `decimals` decimals (negative: no limit, which keeps seven
    // significant digits for values below 1000000); trailing zeros of the fraction are
    // dropped and halves round to even.
    StringFast& Add(float value, int decimals = -1);
    // The value's text form.
    template <Internal::ObjectArg T>
    StringFast& Add(const T& value) {
        RequirePresent(value, "value");
        return Add(std::string_view(Internal::TextForm(value)));
    }

    StringFast& Append(std::string_view value) { return Add(value); }
    StringFast& Append(const char* value) { return Add(value); }

    // Appends " | ".
    StringFast& Sep();

    // The Set forms replace the text. The string and object forms also keep the given text
    // as the finished string, so ToString returns it without building a new one.
    StringFast& Set(std::string value);
    StringFast& Set(const char* value);
    StringFast& Set(float value);
    StringFast& Set(int value);
    template <Internal::ObjectArg T>
    StringFast& Set(const T& value) {
        RequirePresent(value, "value");
        return Set(Internal::TextForm(value));
    }
    // The elements' text forms one after another, with nothing between them.
    StringFast& Set(std::span<const Base::FormatArg> values);
    template <Internal::HasTextForm A, Internal::HasTextForm B>
    StringFast& Set(const A& a, const B& b) {
        return SetAll(a, b);
    }
    template <Internal::HasTextForm A, Internal::HasTextForm B, Internal::HasTextForm C>
    StringFast& Set(const A& a, const B& b, const C& c) {
        return SetAll(a, b, c);
    }
    template <Internal::HasTextForm A, Internal::HasTextForm B, Internal::HasTextForm C, Internal::HasTextForm D>
    StringFast& Set(const A& a, const B& b, const C& c, const D& d) {
        return SetAll(a, b, c, d);
    }

    // Replaces every occurrence of oldStr, left to right and without overlaps; an
    // occurrence must lie wholly within the text. An empty newStr removes the occurrences.
    StringFast& Replace(std::string_view oldStr, std::string_view newStr);

    // True, keeping the value, when it differs from the one given last time.
    bool IsModified(int newControlValue);
    bool IsModified(std::string_view newControlValue);
    bool IsModified(const char* newControlValue);
    template <class T>
        requires(!Internal::StringLike<T> && std::equality_comparable<T> && std::copy_constructible<T>)
    bool IsModified(const T& newControlValue) {
        RequirePresent(newControlValue, "newControlValue");
        if (const T* old = std::any_cast<T>(&m_valueControl); old != nullptr && *old == newControlValue) {
            return false;
        }
        m_valueControl = newControlValue;
        return true;
    }

private:
    mutable std::string m_stringGenerated;
    mutable bool m_isStringGenerated = false;
    std::vector<char16_t> m_buffer;
    int m_bufferPos = 0;
    int m_charsCapacity = 0;
    std::vector<char16_t> m_replacement;
    std::any m_valueControl;
    int m_valueControlInt = INT_MIN;

    // Makes room for nbCharsToAdd more characters: the new capacity is the larger of
    // capacity + nbCharsToAdd and twice the capacity.
    void ReallocateIFN(int nbCharsToAdd);
    void AddUnits(std::u16string_view units);

    template <class T>
    static void RequirePresent(const T& value, const char* name) {
        if (Internal::IsAbsent(value)) throw Base::ArgumentNullException(name);
    }

    template <class... A>
    StringFast& SetAll(const A&... values) {
        (RequirePresent(values, "value"), ...);
        Clear();
        (Add(std::string_view(Internal::TextForm(values))), ...);
        return *this;
    }
};

}  // namespace Framework
