/*
 * Turns JSON text into a JsonValue tree in a single pass, driven by the parser's events rather
 * than by an intermediate document. ParseJson empties the output and hands it to a TreeBuilder,
 * which writes straight into it and keeps a stack of pointers to the containers still open. A
 * handler that returns false stops the parse and leaves its reason in Error, which ParseJson then
 * passes on. Taking a tree apart works with a list instead of recursion, so nesting depth costs no
 * call stack.
 */
#include "platform/sim/internal/JsonTree.h"

#include <nlohmann/json.hpp>

namespace Lockstep::detail {
namespace {

using Json = nlohmann::json;

// Builds a JsonValue from the SAX events of the JSON parser. Integers arrive as values
// (printed back exactly); every other number arrives with its original text, which is kept.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(JsonValue& root) : _root(root) {}

    bool null() override { return Add(JsonValue{}); }
    bool boolean(bool value) override {
        JsonValue v;
        v.Type = JsonValue::Kind::Bool;
        v.Bool = value;
        return Add(std::move(v));
    }
    bool number_integer(number_integer_t value) override { return AddNumber(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(std::to_string(value)); }
    // The parsed double is ignored and the source text stored, so 1.10 stays "1.10". An integer
    // too large for 64 bits also arrives here, and keeps its digits.
    bool number_float(number_float_t, const string_t& text) override { return AddNumber(text); }
    bool string(string_t& value) override {
        JsonValue v;
        v.Type = JsonValue::Kind::String;
        v.Text = value;
        return Add(std::move(v));
    }
    bool binary(binary_t&) override {
        Error = "binary values are not supported";
        return false;
    }
    bool start_object(std::size_t) override {
        JsonValue v;
        v.Type = JsonValue::Kind::Object;
        return Open(std::move(v));
    }
    // Comes before the member's value, so the name waits in _pendingKey until Place uses it.
    // Comparing with the members already stored is enough to find a repeat, since the previous
    // member was placed before this key arrived.
    bool key(string_t& key) override {
        JsonValue& object = *_stack.back();
        for (const auto& member : object.Members) {
            if (member.first == key) {
                Error = "the key \"" + key + "\" appears twice in one object";
                return false;
            }
        }
        _pendingKey = key;
        return true;
    }
    // The object was attached to its parent when it opened, so closing it only makes the parent
    // the current container again.
    bool end_object() override {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        JsonValue v;
        v.Type = JsonValue::Kind::Array;
        return Open(std::move(v));
    }
    bool end_array() override {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        Error = ex.what();
        return false;
    }

    std::string Error;

private:
    bool AddNumber(std::string text) {
        JsonValue v;
        v.Type = JsonValue::Kind::Number;
        v.Text = std::move(text);
        return Add(std::move(v));
    }
    // Puts the value where the parse stands: the root when nothing is open, else the end of the
    // innermost container. The returned address lies inside the tree, which lets Open push it as
    // the next parent. Moving _pendingKey out here matters for nesting: in {"a":{"b":1}}, "a" is
    // consumed when the inner object opens, before "b" overwrites it.
    JsonValue* Place(JsonValue value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        JsonValue& parent = *_stack.back();
        if (parent.Type == JsonValue::Kind::Array) {
            parent.Items.push_back(std::move(value));
            return &parent.Items.back();
        }
        parent.Members.emplace_back(std::move(_pendingKey), std::move(value));
        return &parent.Members.back().second;
    }
    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(JsonValue value) {
        // Tested before the push: with 256 containers open, the 257th is refused, while scalars at
        // that depth still go through Add.
        if (_stack.size() >= static_cast<std::size_t>(MaxJsonDepth)) {
            Error = "arrays and objects nest deeper than " + std::to_string(MaxJsonDepth) + " levels";
            return false;
        }
        _stack.push_back(Place(std::move(value)));
        return true;
    }

    JsonValue& _root;
    // Containers being filled. A parent's vector only grows at its end while a child is
    // open... so children are always the last element and never move while open.
    std::vector<JsonValue*> _stack;
    std::string _pendingKey;
};

// Moves the children of `value` to the end of `pending`, leaving it without any.
void DetachChildren(JsonValue& value, std::vector<JsonValue>& pending) {
    for (JsonValue& item : value.Items) pending.push_back(std::move(item));
    for (auto& member : value.Members) pending.push_back(std::move(member.second));
    // The moved-from children are empty shells by now, so destroying them goes no deeper.
    value.Items.clear();
    value.Members.clear();
}

}  // namespace

// The early return ends the recursion: values already stripped of their children stop there. For
// arrays nested 1000 deep, the loop runs about 1000 times with one pending value at a time,
// instead of 1000 nested destructor calls.
JsonValue::~JsonValue() {
    if (Items.empty() && Members.empty()) return;
    std::vector<JsonValue> pending;
    DetachChildren(*this, pending);
    while (!pending.empty()) {
        // Taken out of the list first, because DetachChildren appends to that same list and may
        // reallocate it.
        JsonValue last = std::move(pending.back());
        pending.pop_back();
        DetachChildren(last, pending);
        // `last` has no children left, so its own destructor ends at once.
    }
}

// Linear search; null when the key is absent. The pointer refers into Members, so changing that
// vector can invalidate it.
const JsonValue* JsonValue::Member(std::string_view key) const {
    for (const auto& member : Members) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "?";
}

// On failure `out` may hold the part of the tree built so far; on success `error` is left
// untouched.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error) {
    out = JsonValue{};
    TreeBuilder builder(out);
    // The last two arguments make the parser refuse text after the value and refuse comments.
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true, false);
    if (!ok) {
        error = builder.Error.empty() ? "invalid JSON" : builder.Error;
        return false;
    }
    return true;
}

}  // namespace Lockstep::detail
