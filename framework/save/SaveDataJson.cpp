/*
 * Writes reflected values as JSON and reads them back by their declared types. Two writers follow
 * the same rules: Write builds a JSON tree, and WriteText appends text straight to a string,
 * giving way to the tree by throwing TreeNeeded when it cannot go on. Reading parses text into a
 * tree, and FromJson then picks the scalar, map, list or object form by type, calling itself for
 * what they hold. Member lists are cached per type for all threads, while the open objects and the
 * reading depth are kept per thread.
 */
#include "framework/save/SaveDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/util/JsonAttributes.h"
#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"
#include "framework/save/internal/Utf8JsonString.h"
#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonException.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Parse.h"

namespace Framework::Save {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw JsonException(message); }

std::string TypeText(const TypeInfo* type) { return type ? type->ToString() : "null"; }

// --- Members of a type's JSON form ----------------------------------------------------------

struct JsonMember {
    // The name in the JSON: the member's own, or the one its JsonPropertyAttribute gives.
    std::string name;
    const TypeInfo* type;
    // One of field and property is set and the other is null; the accessors ask for the field
    // first.
    const FieldInfo* field;
    const PropertyInfo* property;

    bool CanRead() const { return field || property->CanRead(); }
    bool CanWrite() const { return field ? !field->IsInitOnly() : property->CanWrite(); }
    Any Get(const Any& target) const { return field ? field->GetValue(target) : property->GetValue(target); }
    // The value for writing it out at once: referred to in place where the member allows it.
    Any Look(const Any& target) const {
        return field ? field->ReadInPlace(target) : property->ReadInPlace(target);
    }
    void Set(const Any& target, const Any& value) const {
        if (field) {
            field->SetValue(target, value);
        } else {
            property->SetValue(target, value);
        }
    }
};

// Indexers are left out, since they need arguments that JSON has no place for, and so are members
// marked with JsonIgnoreAttribute.
std::vector<JsonMember> DescribeMembers(const TypeInfo* type) {
    std::vector<JsonMember> members;
    const TypeInfo* ignore = TypeOf<JsonIgnoreAttribute>();
    const TypeInfo* rename = TypeOf<JsonPropertyAttribute>();
    for (const MemberInfo* m : type->GetMembers(BindingFlags::Instance | BindingFlags::Public)) {
        const auto* field = dynamic_cast<const FieldInfo*>(m);
        const auto* property = dynamic_cast<const PropertyInfo*>(m);
        if (!field && !property) continue;
        if (property && !property->GetIndexParameters().empty()) continue;
        if (m->IsDefined(ignore, true)) continue;
        std::string name = m->Name();
        for (const Any& a : m->GetCustomAttributes(rename, true))
            if (const auto* attribute = a.TryGet<JsonPropertyAttribute>()) name = attribute->PropertyName();
        bool hidden = false;
        // Names are compared after renaming, and the first member to claim a name keeps it; a
        // later one with the same name takes no part in writing or reading.
        for (const JsonMember& known : members) hidden = hidden || known.name == name;
        if (hidden) continue;
        members.push_back({std::move(name), field ? field->FieldType() : property->PropertyType(), field, property});
    }
    return members;
}

// Entries are added but never erased, and an unordered_map does not move its elements when it
// grows, so the returned reference stays valid after the lock is released. DescribeMembers runs
// under the lock, which is not re-entrant, so it must not call back into this function.
const std::vector<JsonMember>& MembersOf(const TypeInfo* type) {
    static std::mutex lock;
    static auto* cache = new std::unordered_map<const TypeInfo*, std::vector<JsonMember>>();
    std::lock_guard guard(lock);
    auto it = cache->find(type);
    if (it == cache->end()) it = cache->emplace(type, DescribeMembers(type)).first;
    return it->second;
}

// --- Numbers, flags, texts and dates ---------------------------------------------------------

struct ScalarCodec {
    // The value's data is cast to the codec's type with no check, so the caller must have matched
    // the type first; EnumNumber uses this to read an enumeration as its integer.
    std::function<Json(const Any&)> write;
    std::function<Any(const Json&)> read;
    std::function<Any(const std::string&)> readKey;
};

template <class T>
ScalarCodec IntegerCodec() {
    ScalarCodec codec;
    codec.write = [](const Any& v) { return Json(*static_cast<const T*>(v.Data())); };
    codec.read = [](const Json& j) -> Any {
        if (j.is_number_unsigned()) {
            const auto n = j.get<std::uint64_t>();
            // Each kind of JSON number is checked against T's range before the cast: for an 8-bit
            // unsigned T, 255 is read, while 256 and -1 fall through to Fail.
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Any(static_cast<T>(n));
        } else if (j.is_number_integer()) {
            const auto n = j.get<std::int64_t>();
            if (std::in_range<T>(n)) return Any(static_cast<T>(n));
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            // A number written as a float is taken only if it is whole: 3.0 gives 3, and 3.5
            // fails.
            if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max()))
                return Any(static_cast<T>(d));
        }
        Fail("Could not convert " + j.dump() + " to " + TypeText(TypeOf<T>()));
    };
    codec.readKey = [](const std::string& text) -> Any {
        if (std::optional<T> n = Base::TryParseInteger<T>(text, Base::Culture::Invariant())) return Any(*n);
        Fail("Could not convert the key '" + text + "' to " + TypeText(TypeOf<T>()));
    };
    return codec;
}

template <class T>
ScalarCodec FloatCodec() {
    ScalarCodec codec;
    codec.write = [](const Any& v) {
        const T x = *static_cast<const T*>(v.Data());
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text of the float, so 0.1f is written as 0.1.
            char buffer[32];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
            // Widening 0.1f itself would give 0.10000000149011612; reading the short text back as
            // a double gives 0.1, which is then written that way.
            double wide = 0;
            std::from_chars(buffer, end, wide);
            return Json(wide);
        } else {
            return Json(static_cast<double>(x));
        }
    };
    codec.read = [](const Json& j) -> Any {
        if (!j.is_number()) Fail("Could not convert " + j.dump() + " to " + TypeText(TypeOf<T>()));
        return Any(static_cast<T>(j.get<double>()));
    };
    codec.readKey = [](const std::string& text) -> Any {
        return Any(static_cast<T>(Base::ParseDouble(text, Base::Culture::Invariant())));
    };
    return codec;
}

ScalarCodec BoolCodec() {
    ScalarCodec codec;
    codec.write = [](const Any& v) { return Json(*static_cast<const bool*>(v.Data())); };
    codec.read = [](const Json& j) -> Any {
        if (!j.is_boolean()) Fail("Could not convert " + j.dump() + " to System.Boolean");
        return Any(j.get<bool>());
    };
    codec.readKey = [](const std::string& text) -> Any {
        if (text == "True" || text == "true") return Any(true);
        if (text == "False" || text == "false") return Any(false);
        Fail("Could not convert the key '" + text + "' to System.Boolean");
    };
    return codec;
}

ScalarCodec TextCodec() {
    ScalarCodec codec;
    codec.write = [](const Any& v) { return Json(*static_cast<const std::string*>(v.Data())); };
    codec.read = [](const Json& j) -> Any {
        if (j.is_string()) return Any(j.get<std::string>());
        // A number or flag is taken as its JSON text, so 5 gives "5" and true gives "true"; arrays
        // and objects fail.
        if (j.is_number() || j.is_boolean()) return Any(j.dump());
        Fail("Could not convert " + j.dump() + " to System.String");
    };
    codec.readKey = [](const std::string& text) -> Any { return Any(text); };
    return codec;
}

Base::DateTime ReadDate(const std::string& text) {
    const std::optional<Base::DateTime> date = ParseIsoDateTimeWithKind(text);
    if (!date) Fail("Could not convert '" + text + "' to System.DateTime");
    return *date;
}

ScalarCodec DateCodec() {
    ScalarCodec codec;
    codec.write = [](const Any& v) {
        return Json(FormatIsoDateTimeWithKind(*static_cast<const Base::DateTime*>(v.Data())));
    };
    codec.read = [](const Json& j) -> Any {
        if (!j.is_string()) Fail("Could not convert " + j.dump() + " to System.DateTime");
        return Any(ReadDate(j.get<std::string>()));
    };
    codec.readKey = [](const std::string& text) -> Any { return Any(ReadDate(text)); };
    return codec;
}

// Looks a type up by identity and gives null for one that is no scalar. The table is built on
// first use, which C++ guards against races, and is only read after that, so it needs no lock.
const ScalarCodec* FindScalar(const TypeInfo* type) {
    static const auto* codecs = new std::unordered_map<const TypeInfo*, ScalarCodec>{
        {TypeOf<bool>(), BoolCodec()},
        {TypeOf<std::int8_t>(), IntegerCodec<std::int8_t>()},
        {TypeOf<std::uint8_t>(), IntegerCodec<std::uint8_t>()},
        {TypeOf<std::int16_t>(), IntegerCodec<std::int16_t>()},
        {TypeOf<std::uint16_t>(), IntegerCodec<std::uint16_t>()},
        {TypeOf<std::int32_t>(), IntegerCodec<std::int32_t>()},
        {TypeOf<std::uint32_t>(), IntegerCodec<std::uint32_t>()},
        {TypeOf<std::int64_t>(), IntegerCodec<std::int64_t>()},
        {TypeOf<std::uint64_t>(), IntegerCodec<std::uint64_t>()},
        {TypeOf<float>(), FloatCodec<float>()},
        {TypeOf<double>(), FloatCodec<double>()},
        {TypeOf<std::string>(), TextCodec()},
        {TypeOf<Base::DateTime>(), DateCodec()},
    };
    auto it = codecs->find(type);
    return it == codecs->end() ? nullptr : &it->second;
}

// --- Enumerations ----------------------------------------------------------------------------

std::int64_t EnumNumber(const Any& value) {
    const TypeInfo* underlying = value.Type()->GetEnumUnderlyingType();
    const ScalarCodec* codec = FindScalar(underlying);
    if (!codec) Fail("No JSON form for " + TypeText(value.Type()));
    return codec->write(value).get<std::int64_t>();
}

// Enumerations are written as numbers, but names are accepted as well, and so are digits in a
// string such as "2", the form a numeric map key has. The number is not checked here against the
// declared values, so combined flags get through this step.
Any ReadEnum(const Json& j, const TypeInfo* type) {
    if (j.is_string()) {
        if (const EnumValue* named = type->FindEnumName(j.get<std::string>())) return Any::EnumValue(type, named->value);
        if (auto n = Base::TryParseInteger<std::int64_t>(j.get<std::string>(), Base::Culture::Invariant()))
            return Any::EnumValue(type, *n);
        Fail("Could not convert " + j.dump() + " to " + TypeText(type));
    }
    // A float such as 2.0 is refused here, unlike for plain integers.
    if (!j.is_number_integer()) Fail("Could not convert " + j.dump() + " to " + TypeText(type));
    return Any::EnumValue(type, j.get<std::int64_t>());
}

// --- Shapes ----------------------------------------------------------------------------------

bool IsMap(const TypeInfo* type) { return static_cast<bool>(type->Ops().forEachEntry); }
bool IsList(const TypeInfo* type) { return !IsMap(type) && type->Ops().length && type->Ops().getItem; }

const TypeInfo* GenericArgument(const TypeInfo* type, std::size_t i) {
    auto args = type->GetGenericArguments();
    if (i >= args.size()) Fail("No element type for " + TypeText(type));
    return args[i];
}

// Whether a member value is its type's default: absent, or a value type equal to the value
// its parameterless construction gives.
bool IsDefault(const Any& value) {
    if (!value.HasValue()) return true;
    const TypeInfo* type = value.Type();
    // A present value that is not a value type counts as set, so it is written even when it is
    // empty; a false flag is left out.
    if (!type->IsValueType() || !type->Ops().create) return false;
    return value.Equals(type->Ops().create());
}

// Nullable keys are read as their underlying type. Wrapping an enumeration key in a Json string
// lets ReadEnum take it as a name or as digits.
Any ReadKey(const std::string& text, const TypeInfo* type) {
    if (const TypeInfo* underlying = type->GetNullableUnderlyingType()) type = underlying;
    if (type->IsEnum()) return ReadEnum(Json(text), type);
    if (const ScalarCodec* codec = FindScalar(type)) return codec->readKey(text);
    Fail("No JSON key form for " + TypeText(type));
}

// --- Writing: objects, lists and maps on the way down, to leave out reference loops ----------

thread_local std::vector<const void*> writing;

// Marks one object, list or map as being written for the life of the scope, so its address leaves
// the stack on an exception too. With MaxDepth entries open the next one fails, and it must fail
// before the push: the destructor does not run when the constructor throws.
struct Descent {
    explicit Descent(const void* object) {
        if (writing.size() >= static_cast<std::size_t>(SaveDataJson::MaxDepth)) Fail("JSON nested too deep");
        writing.push_back(object);
    }
    ~Descent() { writing.pop_back(); }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
};

// Texts are never walked into, and one read in place may share its address with the object
// that holds it (its first member).
bool IsLoop(const Any& value) {
    if (!value.HasValue() || value.Type()->IsValueType() || value.Type() == TypeOf<std::string>()) return false;
    // Only containers still open are compared, so an object reached twice side by side is written
    // twice. If A holds B and B holds A, the inner A is found on the stack and left out.
    for (const void* object : writing)
        if (object == value.Data()) return true;
    return false;
}

Json Write(const Any& value);

Json WriteObject(const Any& value) {
    Json object = Json::object();
    for (const JsonMember& m : MembersOf(value.Type())) {
        if (!m.CanRead()) continue;
        Any member = m.Get(value);
        if (IsDefault(member) || IsLoop(member)) continue;
        object[m.name] = Write(member);
    }
    return object;
}

// Scalars and enumerations return before the Descent, so only objects, lists and maps count
// towards the depth. Maps and lists are asked about before the object form, which would write
// their reflected members instead of their entries.
Json Write(const Any& value) {
    if (!value.HasValue()) return Json(nullptr);
    const TypeInfo* type = value.Type();
    if (type->IsEnum()) return Json(EnumNumber(value));
    if (const ScalarCodec* codec = FindScalar(type)) return codec->write(value);
    Descent descent(value.Data());
    if (IsMap(type)) {
        Json object = Json::object();
        type->Ops().forEachEntry(value, value.Data(), [&](const Any& key, const Any& item) {
            // Keys become texts through ToString, so two keys with the same text share one entry
            // and the later one stays.
            if (!IsLoop(item)) object[key.ToString()] = Write(item);
        });
        return object;
    }
    if (IsList(type)) {
        Json array = Json::array();
        const std::size_t n = type->Ops().length(value.Data());
        for (std::size_t i = 0; i < n; ++i) {
            Any item = type->Ops().getItem(value, value.Data(), i);
            // A looping item is dropped, not replaced by null, so the items after it move up:
            // three items with the second looping give an array of two.
            if (!IsLoop(item)) array.push_back(Write(item));
        }
        return array;
    }
    if (type->IsClass() || type->IsValueType()) return WriteObject(value);
    Fail("No JSON form for " + TypeText(type));
}

// --- Writing as text: the walk above, each value's text appended as it comes ------------------

// Met on the way when the text cannot be written as the value is walked: a text that is not
// UTF-8 (the tree's dump gives the JSON library's own error), or a map whose keys are not
// texts (whose entries may read the same and replace one another). The tree is written instead.
struct TreeNeeded {};

void AppendString(std::string& out, std::string_view text) {
    if (!Internal::AppendUtf8JsonString(out, text)) throw TreeNeeded{};
}

template <class T>
void AppendNumber(std::string& out, T n) {
    // The longest 64-bit integers, such as -9223372036854775808, take 20 characters, so 24 are
    // enough.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// A tree as its compact dump.
void AppendTree(std::string& out, const Json& json) {
    switch (json.type()) {
        case Json::value_t::null: out += "null"; return;
        case Json::value_t::boolean: out += json.get<bool>() ? "true" : "false"; return;
        case Json::value_t::number_integer: AppendNumber(out, json.get<std::int64_t>()); return;
        case Json::value_t::number_unsigned: AppendNumber(out, json.get<std::uint64_t>()); return;
        case Json::value_t::number_float: {
            const double x = json.get<double>();
            // JSON has no form for infinity or NaN, and the library's dump writes null for them as
            // well.
            if (!std::isfinite(x)) {
                out += "null";
                return;
            }
            char digits[64];
            // The library's own conversion, so the digits match its dump: 1.0 stays "1.0", where
            // std::to_chars would give "1".
            out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, x));
            return;
        }
        case Json::value_t::string: AppendString(out, json.get_ref<const std::string&>()); return;
        case Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < json.size(); ++i) {
                if (i > 0) out += ',';
                AppendTree(out, json[i]);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = json.begin(); it != json.end(); ++it) {
                if (!std::exchange(first, false)) out += ',';
                AppendString(out, it.key());
                out += ':';
                AppendTree(out, it.value());
            }
            out += '}';
            return;
        }
        default: out += json.dump(); return;  // binary and discarded values: never written here
    }
}

void WriteText(std::string& out, const Any& value);

// Must skip the same members as WriteObject, or the result would depend on which writer ran.
void WriteObjectText(std::string& out, const Any& value) {
    out += '{';
    bool first = true;
    for (const JsonMember& m : MembersOf(value.Type())) {
        if (!m.CanRead()) continue;
        // Only read: texts the object keeps need no copies.
        const Any member = m.Look(value);
        if (IsDefault(member) || IsLoop(member)) continue;
        if (!std::exchange(first, false)) out += ',';
        AppendString(out, m.name);
        out += ':';
        WriteText(out, member);
    }
    out += '}';
}

// Takes the cases in the same order as Write. Texts and dates are appended directly; the other
// scalars pass through a one-value Json, so their rules stay in the codecs.
void WriteText(std::string& out, const Any& value) {
    if (!value.HasValue()) {
        out += "null";
        return;
    }
    const TypeInfo* type = value.Type();
    if (type->IsEnum()) return AppendNumber(out, EnumNumber(value));
    if (type == TypeOf<std::string>()) return AppendString(out, *static_cast<const std::string*>(value.Data()));
    if (type == TypeOf<Base::DateTime>()) {
        out += '"';
        AppendIsoDateTimeWithKind(out, *static_cast<const Base::DateTime*>(value.Data()));  // digits and signs only
        out += '"';
        return;
    }
    if (const ScalarCodec* codec = FindScalar(type)) return AppendTree(out, codec->write(value));
    Descent descent(value.Data());
    if (IsMap(type)) {
        // One pointer, so that the visitor fits in the function object itself.
        struct Entries {
            std::string& out;
            bool first = true;
        } entries{out};
        Entries* at = &entries;
        out += '{';
        // The entries are only read here: their texts need no copies.
        const TypeOps& ops = type->Ops();
        const auto& walk = ops.forEachEntryInPlace ? ops.forEachEntryInPlace : ops.forEachEntry;
        walk(value, value.Data(), [at](const Any& key, const Any& item) {
            if (key.Type() != TypeOf<std::string>()) throw TreeNeeded{};
            if (IsLoop(item)) return;
            if (!std::exchange(at->first, false)) at->out += ',';
            AppendString(at->out, *static_cast<const std::string*>(key.Data()));
            at->out += ':';
            WriteText(at->out, item);
        });
        out += '}';
        return;
    }
    if (IsList(type)) {
        out += '[';
        bool first = true;
        const std::size_t n = type->Ops().length(value.Data());
        for (std::size_t i = 0; i < n; ++i) {
            Any item = type->Ops().getItem(value, value.Data(), i);
            if (IsLoop(item)) continue;
            if (!std::exchange(first, false)) out += ',';
            WriteText(out, item);
        }
        out += ']';
        return;
    }
    if (type->IsClass() || type->IsValueType()) return WriteObjectText(out, value);
    Fail("No JSON form for " + TypeText(type));
}

// --- Reading ---------------------------------------------------------------------------------

thread_local int readingDepth = 0;

// Counts the nested FromJson calls of this thread, because a tree handed straight to FromJson has
// not passed the check in Parse. Scalars take a level too: [[1]] uses three here and two in
// NestingDepth.
struct ReadDescent {
    ReadDescent() {
        if (++readingDepth > SaveDataJson::MaxDepth) {
            // The destructor does not run for a constructor that throws, so the count is taken
            // back by hand.
            --readingDepth;
            Fail("JSON nested too deep");
        }
    }
    ~ReadDescent() { --readingDepth; }
    ReadDescent(const ReadDescent&) = delete;
    ReadDescent& operator=(const ReadDescent&) = delete;
};

// Goes through the type's members, not the JSON's keys, so unknown keys are ignored. The writers
// put no type names into the JSON, so a derived object held as its base is read back as the base,
// and fails when that is abstract.
Any ReadObject(const Json& json, const TypeInfo* type) {
    if (!json.is_object()) Fail("Could not convert " + json.dump() + " to " + TypeText(type));
    if (!type->Ops().create || type->IsAbstract() || type->IsInterface())
        Fail("Could not create an instance of " + TypeText(type));
    Any object = type->CreateInstance();
    for (const JsonMember& m : MembersOf(type)) {
        if (!m.CanWrite()) continue;
        auto it = json.find(m.name);
        // A missing or null key leaves the member as the new object's constructor set it.
        if (it == json.end() || it->is_null()) continue;
        m.Set(object, SaveDataJson::FromJson(*it, m.type));
    }
    return object;
}

Any ReadList(const Json& json, const TypeInfo* type) {
    if (!json.is_array()) Fail("Could not convert " + json.dump() + " to " + TypeText(type));
    if (type->IsArray()) {
        // An array gets its full length at once and is filled by index; other lists are filled one
        // item at a time through their reflected Add method.
        Any array = type->GetElementType()->CreateArray(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            type->Ops().setItem(array.Data(), i, SaveDataJson::FromJson(json[i], type->GetElementType()));
        return array;
    }
    const MethodInfo* add = type->GetMethod("Add");
    if (!add || !type->Ops().create) Fail("Could not create an instance of " + TypeText(type));
    const TypeInfo* element = GenericArgument(type, 0);
    Any list = type->CreateInstance();
    for (const Json& item : json) add->Invoke(list, {SaveDataJson::FromJson(item, element)});
    return list;
}

Any ReadMap(const Json& json, const TypeInfo* type) {
    if (!json.is_object()) Fail("Could not convert " + json.dump() + " to " + TypeText(type));
    if (!type->Ops().setEntry || !type->Ops().create) Fail("Could not create an instance of " + TypeText(type));
    const TypeInfo* keyType = GenericArgument(type, 0);
    const TypeInfo* valueType = GenericArgument(type, 1);
    Any map = type->CreateInstance();
    // With int32 keys, for example, the JSON key "5" is turned into the number 5 by ReadKey.
    for (auto it = json.begin(); it != json.end(); ++it)
        type->Ops().setEntry(map.Data(), ReadKey(it.key(), keyType), SaveDataJson::FromJson(it.value(), valueType));
    return map;
}

// An untyped member (the registry's object type): numbers, flags and texts only.
Any ReadUntyped(const Json& json) {
    if (json.is_boolean()) return Any(json.get<bool>());
    // Asked before is_number, which is also true for integers. The width is not kept: an int32 5
    // comes back as an int64 5.
    if (json.is_number_integer()) return Any(json.get<std::int64_t>());
    if (json.is_number()) return Any(json.get<double>());
    if (json.is_string()) return Any(json.get<std::string>());
    Fail("No untyped form for " + json.dump());
}

}  // namespace

Json SaveDataJson::ToJson(const Any& value) { return Write(value); }

// Null gives an absent value whatever the type, even when the type is missing. A nullable type is
// replaced by its underlying one, so the result holds the plain type. The object form is the last
// resort, for what is neither scalar, map nor list.
Any SaveDataJson::FromJson(const Json& json, const TypeInfo* type) {
    if (json.is_null()) return Any();
    ReadDescent descent;
    if (!type) Fail("No type to read " + json.dump() + " into");
    if (const TypeInfo* underlying = type->GetNullableUnderlyingType()) type = underlying;
    if (type == TypeOf<Any>()) return ReadUntyped(json);
    if (type->IsEnum()) return ReadEnum(json, type);
    if (const ScalarCodec* codec = FindScalar(type)) return codec->read(json);
    if (IsMap(type)) return ReadMap(json, type);
    if (IsList(type)) return ReadList(json, type);
    return ReadObject(json, type);
}

std::string SaveDataJson::Serialize(const Any& value) {
    std::string out;
    AppendText(out, value);
    return out;
}

// Appends either the whole text or nothing: start marks the length to go back to on failure. The
// first handler cuts the partial text before it builds the tree, because an exception thrown
// inside a handler does not reach the catch below it.
void SaveDataJson::AppendText(std::string& out, const Any& value) {
    const std::size_t start = out.size();
    try {
        WriteText(out, value);
    } catch (const TreeNeeded&) {
        out.resize(start);
        out += ToJson(value).dump();  // raises the JSON library's error for a text not UTF-8
    } catch (...) {
        out.resize(start);
        throw;
    }
}

namespace {

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings do not
// count). Checked before parsing instead of in a parser callback: the parser that takes a
// callback walks the enclosing container at the end of each element, so a list of n
// objects cost n squared steps.
int NestingDepth(std::string_view text) {
    // For [{"a":"]"}] the two opening brackets give 2, and the bracket inside the string is passed
    // over.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string, and the second of two backslashes does not escape what follows.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Malformed text may take this below zero; the parser refuses it afterwards.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

// Callers get a JsonException both for nesting that is too deep and for malformed text, as the
// library's own exception is translated.
Json SaveDataJson::Parse(std::string_view text) {
    if (NestingDepth(text) > MaxDepth) throw JsonException("JSON nested too deep");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw JsonException(e.what());
    }
}

// A std::exception from any step drops the whole result, not just the member concerned. An absent
// value therefore means either a JSON null or a failure, and only the log tells them apart.
Any SaveDataJson::Deserialize(std::string_view text, const TypeInfo* type) {
    try {
        return FromJson(Parse(text), type);
    } catch (const std::exception& e) {
        Log::Exception(e, "From type {0}", TypeText(type));
        return Any();
    }
}

}  // namespace Framework::Save
