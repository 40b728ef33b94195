#pragma once
// Writes the JSON command object of the prototype store: members in the order written,
// one space after each colon and after each comma and no other spaces, text values as
// JSON strings (backslash, double quote and control characters escaped; malformed UTF-8
// replaced by U+FFFD):
//
//   PrototypeRequestWriter().Member("cmd", "put").Member("fname", "a.b").Member("data", "x").Text()
//   // {"cmd": "put", "fname": "a.b", "data": "x"}

#include <string>
#include <string_view>

namespace Framework::Online {

class PrototypeRequestWriter {
public:
    PrototypeRequestWriter& Member(std::string_view name, std::string_view value);
    // The object written so far, closed.
    std::string Text() const { return _text + "}"; }

    // The commands of the store.
    static std::string List();
    static std::string Get(std::string_view fullName);
    static std::string Put(std::string_view fullName, std::string_view data);
    static std::string Delete(std::string_view fullName);

    // The JSON string value of the text, quotes included.
    static std::string Quote(std::string_view text);

private:
    std::string _text = "{";
};

}  // namespace Framework::Online
