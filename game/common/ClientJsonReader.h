#pragma once
// Reads the members of one client data file's JSON tree, keeping the first error with the
// path of the field it is about ("characters[2].index: expected an integer, found a
// string"). After an error every read answers its default; the caller checks Failed() once
// at the end. A member that the reader is not told about is an error too (CheckMembers), so
// a misspelt name never goes unnoticed.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/MinMaxCurve.h"

namespace Game {

class ClientJsonReader {
public:
    using Json = nlohmann::json;

    bool Failed() const { return _error.has_value(); }
    // "field '<path>': <what>", or none.
    const std::optional<std::string>& Error() const { return _error; }
    void Fail(const std::string& path, const std::string& what);

    // The object's members must all be among the names; an object is required.
    void CheckMembers(const Json& object, const std::string& path, std::initializer_list<std::string_view> names);

    // A member of the object, or its default when absent (or null).
    std::optional<std::string> Text(const Json& object, const std::string& name, const std::string& path);
    std::int32_t Int(const Json& object, const std::string& name, const std::string& path);
    float Number(const Json& object, const std::string& name, const std::string& path);
    bool Flag(const Json& object, const std::string& name, const std::string& path);
    std::vector<std::int32_t> Ints(const Json& object, const std::string& name, const std::string& path);
    std::vector<float> Numbers(const Json& object, const std::string& name, const std::string& path);
    // A keyframed curve: an array of keys {"time", "value", "inTangent", "outTangent"} (a
    // member left out is 0); none when absent.
    Engine::AnimationCurve Curve(const Json& object, const std::string& name, const std::string& path);
    // A min-max curve: {"mode": "Constant" | "TwoConstants" | "Curve" | "TwoCurves",
    // "constantMin", "constantMax", "curveMin", "curveMax" (curves as above),
    // "curveMultiplier" (1 when left out)}; a constant 0 when absent.
    Engine::MinMaxCurve MinMaxCurve(const Json& object, const std::string& name, const std::string& path);
    // Calls `element` for each object of the array member, with its path ("name[i]").
    void Objects(const Json& object, const std::string& name, const std::string& path,
                 const std::function<void(const Json& element, const std::string& elementPath)>& element);
    // The member's object (with its path) when present.
    const Json* Object(const Json& object, const std::string& name, const std::string& path);

    static std::string Join(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }

private:
    const Json* Member(const Json& object, const std::string& name);
    std::int32_t IntValue(const Json& value, const std::string& path);
    static std::string KindOf(const Json& value);

    std::optional<std::string> _error;
};

}  // namespace Game
