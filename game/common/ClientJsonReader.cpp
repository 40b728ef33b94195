/*
 * Turns the members of a parsed JSON tree into typed values, with one shared error slot that every
 * read consults. A typed read looks its member up through Member, checks the JSON kind, and
 * reports a mismatch through Fail with the dotted path built by Join. Once an error is held,
 * Member finds nothing, so later reads fall back to their defaults and the array loops stop. The
 * composite reads, Curve and MinMaxCurve, are built from the simple ones and so follow the same
 * rule.
 */
#include "game/common/ClientJsonReader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Game {

// Later errors are dropped, so the message kept is about the first field that went wrong and not
// about a consequence of it.
void ClientJsonReader::Fail(const std::string& path, const std::string& what) {
    if (!_error) _error = "field '" + path + "': " + what;
}

std::string ClientJsonReader::KindOf(const Json& value) {
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

// Call this before reading an object's members: the typed reads treat a parent that is not an
// object as one without members, so only this check reports it.
void ClientJsonReader::CheckMembers(const Json& object, const std::string& path,
                                    std::initializer_list<std::string_view> names) {
    if (Failed()) return;
    if (!object.is_object()) {
        Fail(path.empty() ? "(root)" : path, "expected an object, found " + KindOf(object));
        return;
    }
    for (const auto& [key, value] : object.items()) {
        (void)value;
        // Names beginning with '$', such as "$class", are metadata for the loader and are accepted
        // in any object.
        if (key.starts_with('$')) continue;
        if (std::find(names.begin(), names.end(), key) == names.end()) {
            Fail(Join(path, key), "unknown field");
            return;
        }
    }
}

// Null stands for four cases alike: an earlier error, a parent that is not an object, a missing
// name and an explicit JSON null. Otherwise the pointer leads into the caller's tree and is valid
// only while that tree lives unchanged.
const ClientJsonReader::Json* ClientJsonReader::Member(const Json& object, const std::string& name) {
    if (Failed() || !object.is_object()) return nullptr;
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::string> ClientJsonReader::Text(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = Member(object, name);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        Fail(Join(path, name), "expected a string, found " + KindOf(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

// A number written with a fraction or exponent is stored as floating point, so even 3.0 is refused
// here.
std::int32_t ClientJsonReader::IntValue(const Json& v, const std::string& path) {
    if (!v.is_number_integer()) {
        Fail(path, "expected an integer, found " + KindOf(v));
        return 0;
    }
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // The two storage kinds are compared separately because a huge unsigned value wraps when read
    // as signed: 18446744073709551615 would become -1 and pass the range test.
    const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                                : v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
    if (!inRange) {
        Fail(path, "integer out of range");
        return 0;
    }
    return static_cast<std::int32_t>(v.get<std::int64_t>());
}

// An absent member and a written 0 give the same answer; a caller that must tell them apart has to
// look for the member itself.
std::int32_t ClientJsonReader::Int(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = Member(object, name);
    return v ? IntValue(*v, Join(path, name)) : 0;
}

float ClientJsonReader::Number(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = Member(object, name);
    if (!v) return 0;
    // Integers count as numbers too, so 3 reads as 3.0f.
    if (!v->is_number()) {
        Fail(Join(path, name), "expected a number, found " + KindOf(*v));
        return 0;
    }
    return v->get<float>();
}

bool ClientJsonReader::Flag(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = Member(object, name);
    if (!v) return false;
    if (!v->is_boolean()) {
        Fail(Join(path, name), "expected a boolean, found " + KindOf(*v));
        return false;
    }
    return v->get<bool>();
}

std::vector<std::int32_t> ClientJsonReader::Ints(const Json& object, const std::string& name, const std::string& path) {
    std::vector<std::int32_t> out;
    const Json* v = Member(object, name);
    if (!v) return out;
    if (!v->is_array()) {
        Fail(Join(path, name), "expected an array, found " + KindOf(*v));
        return out;
    }
    // Elements bypass Member, so a null inside the array is an error, unlike a null member. The
    // failing element still leaves a 0 at the end: [1, "a", 3] gives {1, 0} and an error at
    // "name[1]".
    for (std::size_t i = 0; i < v->size() && !Failed(); ++i)
        out.push_back(IntValue((*v)[i], Join(path, name) + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<float> ClientJsonReader::Numbers(const Json& object, const std::string& name, const std::string& path) {
    std::vector<float> out;
    const Json* v = Member(object, name);
    if (!v) return out;
    if (!v->is_array()) {
        Fail(Join(path, name), "expected an array, found " + KindOf(*v));
        return out;
    }
    for (std::size_t i = 0; i < v->size() && !Failed(); ++i) {
        const Json& item = (*v)[i];
        if (!item.is_number()) {
            Fail(Join(path, name) + "[" + std::to_string(i) + "]", "expected a number, found " + KindOf(item));
            // Leaves before the push, so here the result holds just the elements ahead of the bad
            // one.
            break;
        }
        out.push_back(item.get<float>());
    }
    return out;
}

void ClientJsonReader::Objects(const Json& object, const std::string& name, const std::string& path,
                               const std::function<void(const Json&, const std::string&)>& element) {
    const Json* v = Member(object, name);
    if (!v) return;
    if (!v->is_array()) {
        Fail(Join(path, name), "expected an array, found " + KindOf(*v));
        return;
    }
    // The elements' own kind is not tested here; the callback has to do it, as Curve does with
    // CheckMembers. An error raised inside the callback ends the loop after that element.
    for (std::size_t i = 0; i < v->size() && !Failed(); ++i) element((*v)[i], Join(path, name) + "[" + std::to_string(i) + "]");
}

// Null means either absent or of the wrong kind; only Failed() tells the two apart.
const ClientJsonReader::Json* ClientJsonReader::Object(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = Member(object, name);
    if (v && !v->is_object()) {
        Fail(Join(path, name), "expected an object, found " + KindOf(*v));
        return nullptr;
    }
    return v;
}

Engine::AnimationCurve ClientJsonReader::Curve(const Json& object, const std::string& name, const std::string& path) {
    std::vector<Engine::Keyframe> keys;
    Objects(object, name, path, [&](const Json& key, const std::string& keyPath) {
        CheckMembers(key, keyPath, {"time", "value", "inTangent", "outTangent"});
        // Braced initialisation evaluates left to right, so with several bad members the error
        // names the first in this order. Keys are kept in file order, without sorting.
        keys.push_back({Number(key, "time", keyPath), Number(key, "value", keyPath), Number(key, "inTangent", keyPath),
                        Number(key, "outTangent", keyPath)});
    });
    return Engine::AnimationCurve(std::move(keys));
}

Engine::MinMaxCurve ClientJsonReader::MinMaxCurve(const Json& object, const std::string& name, const std::string& path) {
    using Mode = Engine::ParticleSystemCurveMode;
    // The spellings are matched exactly, including case.
    static constexpr std::array<std::pair<std::string_view, Mode>, 4> modes{{
        {"Constant", Mode::Constant},
        {"TwoConstants", Mode::TwoConstants},
        {"Curve", Mode::Curve},
        {"TwoCurves", Mode::TwoCurves},
    }};
    Engine::MinMaxCurve curve;
    const Json* value = this->Object(object, name, path);
    if (!value) return curve;
    const std::string at = Join(path, name);
    CheckMembers(*value, at, {"mode", "constantMin", "constantMax", "curveMin", "curveMax", "curveMultiplier"});
    const std::optional<std::string> mode = Text(*value, "mode", at);
    // A mode left out keeps the one a new curve starts with. A mode that is not a string has
    // already failed in Text and skips the lookup.
    if (mode) {
        const auto found = std::find_if(modes.begin(), modes.end(), [&](const auto& m) { return m.first == *mode; });
        if (found == modes.end()) Fail(Join(at, "mode"), "unknown mode '" + *mode + "'");
        else curve.mode = found->second;
    }
    // All parts are read whatever the mode, so a malformed curveMax is an error even for
    // "Constant". Paths nest: a bad key reads as "speed.curveMin[0].time" for a member "speed" at
    // the root.
    curve.constantMin = Number(*value, "constantMin", at);
    curve.constantMax = Number(*value, "constantMax", at);
    curve.curveMin = Curve(*value, "curveMin", at);
    curve.curveMax = Curve(*value, "curveMax", at);
    // Tested first because Number answers 0 for an absent member, which would overwrite the
    // curve's own default multiplier and flatten it.
    if (Member(*value, "curveMultiplier")) curve.curveMultiplier = Number(*value, "curveMultiplier", at);
    return curve;
}

}  // namespace Game
