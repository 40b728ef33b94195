/*
 * Builds the text of a record dump: short strings for vectors and UTF-16 names, and the indented
 * lines that hold them. Finished lines are appended to the caller's string, two spaces per level,
 * so the order of calls is the order of the text.
 */
#include "platform/sim/RecordDumper.h"

namespace Lockstep {

std::string RecordDumper::Plain(FPVector2 value) { return "(" + value.X.ToString() + ", " + value.Y.ToString() + ")"; }

std::string RecordDumper::Plain(FPVector3 value) {
    return "(" + value.X.ToString() + ", " + value.Y.ToString() + ", " + value.Z.ToString() + ")";
}

std::string RecordDumper::Text16(const char16_t* units, size_t count) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = "\"";
    // Stops at the first zero unit or at count, so an array filled to its end needs no terminator.
    for (size_t i = 0; i < count && units[i] != 0; ++i) {
        const auto unit = static_cast<uint32_t>(units[i]);
        if (unit == '"' || unit == '\\') {
            text += '\\';
            text += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            text += static_cast<char>(unit);
        } else {
            text += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                text += Hex[(unit >> shift) & 0xF];
            }
        }
    }
    return text + "\"";
}

void RecordDumper::Line(const char* name, const std::string& value) {
    _out.append(static_cast<size_t>(_indent) * 2, ' ');
    _out += name;
    _out += ": ";
    _out += value;
    _out += '\n';
}

void RecordDumper::Open(const char* name) {
    _out.append(static_cast<size_t>(_indent) * 2, ' ');
    _out += name;
    _out += '\n';
}

}  // namespace Lockstep
