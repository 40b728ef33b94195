#pragma once
// RecordDumper: the package's reflective record dumper. It writes a record (described by
// its VisitRecord walk, see RecordFields.h) as readable text, one field per line, for
// comparing the state of diverging peers by eye:
//   Title
//     count: 3
//     position: (1.5, -2)
//     ref: {_index: 4, _version: 2, _type: 2}      a record of plain fields only, inline
//     body                                         any other record, as an indented block
//       Shape: {ShapeType: 1, BroadRadius: 0.5, ...}
//     times: [0, 0, 0.25]                          an array of plain values
//     nickname: "Bob"                              an array of UTF-16 code units, as text
//     slots[0]: {...}                              an array of records, one line or block each
//     Fields: all zero                             a record or array whose values are all 0
// Booleans are "true"/"false", enumerations and integers decimal numbers, fixed-point
// values their exact decimals. Every line ends with a line feed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/sim/RecordFields.h"

namespace Lockstep {

class RecordDumper {
public:
    RecordDumper(std::string& out, int indent) : _out(out), _indent(indent) {}

    // Appends "title", then the fields of a copy of the record one level deeper.
    template <class R>
    static void Dump(std::string& out, const char* title, const R& record) {
        auto copy = std::make_unique<R>(record);
        out += title;
        out += '\n';
        RecordDumper dumper(out, 1);
        VisitRecord(dumper, *copy);
    }

    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (IsPlainField<T>) {
            Line(name, Plain(value));
        } else if (IsAllZero(value)) {
            Line(name, "all zero");
        } else if (IsFlat(value)) {
            Line(name, Inline(value));
        } else {
            Open(name);
            RecordDumper inner(_out, _indent + 1);
            VisitRecord(inner, value);
        }
    }

    template <class T, size_t N>
    void operator()(const char* name, T (&values)[N]) {
        if (IsAllZero(values)) {
            Line(name, "all zero");
        } else if constexpr (std::is_same_v<T, char16_t>) {
            Line(name, Text16(values, N));
        } else if constexpr (IsPlainField<T>) {
            std::string list = "[";
            for (size_t i = 0; i < N; ++i) {
                list += i == 0 ? "" : ", ";
                list += Plain(values[i]);
            }
            Line(name, list + "]");
        } else {
            for (size_t i = 0; i < N; ++i) {
                const std::string element = std::string(name) + "[" + std::to_string(i) + "]";
                (*this)(element.c_str(), values[i]);
            }
        }
    }

    // The text of one plain value.
    static std::string Plain(bool value) { return value ? "true" : "false"; }
    static std::string Plain(FP value) { return value.ToString(); }
    static std::string Plain(FPVector2 value);
    static std::string Plain(FPVector3 value);
    static std::string Plain(char16_t value) { return std::to_string(static_cast<uint32_t>(value)); }
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>)
    static std::string Plain(T value) {
        return std::to_string(+value);
    }
    template <class T>
        requires std::is_enum_v<T>
    static std::string Plain(T value) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    // The code units up to the first zero, quoted; printable ASCII as itself, a quote or a
    // backslash escaped, anything else as \uXXXX.
    static std::string Text16(const char16_t* units, size_t count);

private:
    // Whether a record's walk names plain fields only (it is then written on one line).
    class FlatProbe {
    public:
        template <class T>
        void operator()(const char*, T&) {
            Flat = Flat && IsPlainField<T>;
        }
        template <class T, size_t N>
        void operator()(const char*, T (&)[N]) {
            Flat = false;
        }
        bool Flat = true;
    };

    // Whether every plain value of a record or array is zero (false, 0, the zero vector).
    class ZeroProbe {
    public:
        template <class T>
        void operator()(const char*, T& value) {
            if constexpr (IsPlainField<T>) {
                Zero = Zero && value == T{};
            } else if (Zero) {
                VisitRecord(*this, value);
            }
        }
        template <class T, size_t N>
        void operator()(const char* name, T (&values)[N]) {
            for (size_t i = 0; i < N && Zero; ++i) {
                (*this)(name, values[i]);
            }
        }
        bool Zero = true;
    };

    // "{a: 1, b: 2}" of a flat record.
    class InlineWriter {
    public:
        template <class T>
        void operator()(const char* name, T& value) {
            if constexpr (IsPlainField<T>) {
                Text += Text.size() > 1 ? ", " : "";
                Text += name;
                Text += ": ";
                Text += Plain(value);
            }
        }
        template <class T, size_t N>
        void operator()(const char*, T (&)[N]) {}
        std::string Text = "{";
    };

    template <class R>
    static bool IsAllZero(R& record) {
        ZeroProbe probe;
        probe("", record);
        return probe.Zero;
    }
    template <class R>
    static bool IsFlat(R& record) {
        FlatProbe probe;
        VisitRecord(probe, record);
        return probe.Flat;
    }
    template <class R>
    static std::string Inline(R& record) {
        InlineWriter writer;
        VisitRecord(writer, record);
        return writer.Text + "}";
    }

    void Line(const char* name, const std::string& value);
    void Open(const char* name);

    std::string& _out;
    int _indent;
};

}  // namespace Lockstep
