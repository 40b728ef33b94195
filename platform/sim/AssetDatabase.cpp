/*
 * Turns JSON asset files into typed objects and keeps them findable by identifier, GUID and id. A
 * load runs in two stages: a Loader reads the text into pending assets, pending links and a list
 * of errors, then Commit checks uniqueness, resolves the links and inserts everything, or nothing
 * if there was a single error. Links wait for Commit because their target may stand later in the
 * same load. Classes must be registered before a load that uses them, since the Loader takes its
 * field tables from the registry. An id is the asset's position in the owning list plus one.
 */
#include "platform/sim/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/sim/Log.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Transform2D.h"
#include "platform/sim/internal/JsonTree.h"

namespace Lockstep {

using detail::JsonValue;

namespace {

bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

}  // namespace

// An asset that has been read but is not in the database yet. Object lives on the heap, so moving
// this struct, as the growing Assets vector and the sort in Commit do, leaves the field addresses
// held by PendingLink unchanged. Class is kept here because the asset's own ClassName stays empty
// until Insert.
struct AssetDatabase::PendingAsset {
    std::unique_ptr<Asset> Object;
    std::string Path;
    std::string Guid;
    std::string File;
    const AssetClassInfo* Class = nullptr;
};

// A link whose target has not been looked up yet. Target is the address of the link field inside a
// pending object and Codec points into the registered field data, so the object must live and its
// class's table must not grow until Commit has run.
struct AssetDatabase::PendingLink {
    void* Target = nullptr;
    const AssetFieldCodec* Codec = nullptr;
    std::string Identifier;
    // "file: asset 'X' (Class): field 'f'", the start of the message if it cannot be resolved.
    std::string Where;
};

// Reads asset files into pending assets and links, collecting every error.
class AssetDatabase::Loader {
public:
    explicit Loader(const AssetClassRegistry& classes) : _classes(classes) {}

    // Accepts one asset object or an array of them. An error in one element does not stop the next
    // from being read, and invalid JSON gives up this file only, so one load can report problems
    // from many files.
    void ReadFile(std::string_view text, const std::string& fileName) {
        _file = fileName;
        JsonValue root;
        std::string error;
        if (!detail::ParseJson(text, root, error)) {
            Errors.push_back(_file + ": invalid JSON: " + error);
            return;
        }
        if (root.Type == JsonValue::Kind::Object) {
            ReadAsset(root, 1);
        } else if (root.Type == JsonValue::Kind::Array) {
            // Messages count assets from 1: a bad element at index 0 is reported as asset #1.
            for (size_t i = 0; i < root.Items.size(); ++i) {
                if (root.Items[i].Type != JsonValue::Kind::Object) {
                    Errors.push_back(_file + ": asset #" + std::to_string(i + 1) + " is not an object");
                    continue;
                }
                ReadAsset(root.Items[i], i + 1);
            }
        } else {
            Errors.push_back(_file + ": expected an asset object or an array of asset objects");
        }
    }

    std::vector<PendingAsset> Assets;
    std::vector<PendingLink> Links;
    std::vector<std::string> Errors;

private:
    static constexpr const char* ClassKey = "$class";
    static constexpr const char* PathKey = "$path";
    static constexpr const char* GuidKey = "$guid";

    static bool IsMetaKey(const std::string& key) { return key == ClassKey || key == PathKey || key == GuidKey; }

    // The text of a "$..." member: true with `out` set, false (and an error) when it is
    // missing (if required) or not a non-empty string.
    bool MetaText(const JsonValue& object, const char* key, bool required, const std::string& where, std::string& out) {
        const JsonValue* value = object.Member(key);
        if (value == nullptr) {
            if (required) {
                Errors.push_back(where + ": missing \"" + key + "\"");
            }
            // A missing optional key is not a failure. The out text stays as the caller left it,
            // which is how ReadAsset sees an empty guid.
            return !required;
        }
        if (value->Type != JsonValue::Kind::String || value->Text.empty()) {
            Errors.push_back(where + ": \"" + key + "\" must be a non-empty string");
            return false;
        }
        out = value->Text;
        return true;
    }

    // The "$" texts and the class are settled first; a failure there drops the asset without
    // looking at its fields. Field errors do not drop it: the asset still goes into Assets, so
    // links to it from elsewhere resolve in Commit instead of adding follow-on errors.
    void ReadAsset(const JsonValue& object, size_t index) {
        const std::string numbered = _file + ": asset #" + std::to_string(index);
        std::string className;
        if (!MetaText(object, ClassKey, true, numbered, className)) {
            return;
        }
        std::string path;
        if (!MetaText(object, PathKey, true, numbered + " (" + className + ")", path)) {
            return;
        }
        std::string guid;
        if (!MetaText(object, GuidKey, false, _file + ": asset '" + path + "'", guid)) {
            return;
        }
        const AssetClassInfo* info = _classes.FindByName(className);
        // Records share the registry with asset classes but have no factory function, so they must
        // be turned away before Create is called.
        if (info == nullptr || !info->IsAsset()) {
            Errors.push_back(_file + ": asset '" + path + "': unknown asset class '" + className + "'");
            return;
        }
        // Set before ReadFields, because field errors and pending links begin their messages with
        // it.
        _where = _file + ": asset '" + path + "' (" + className + ")";
        PendingAsset pending;
        pending.Object = info->Create();
        pending.Path = path;
        // Without "$guid" the identifier doubles as the GUID: asset "Timers" gets the GUID
        // "Timers". Another asset that states "Timers" as its own GUID then collides with it in
        // Commit.
        pending.Guid = guid.empty() ? path : guid;
        pending.File = _file;
        pending.Class = info;
        // ObjectOf yields the address as the concrete class, which is what the entries' Address
        // functions cast back to. A plain Asset pointer passed as void* could be off when Asset is
        // not at the start of the object.
        ReadFields(*info, info->ObjectOf(*pending.Object), object, "", true);
        Assets.push_back(std::move(pending));
    }

    void FieldError(const std::string& field, const std::string& problem) {
        Errors.push_back(_where + ": field '" + field + "': " + problem);
    }

    // Fills one object from one JSON object, for assets, nested records and curve keys alike. The
    // first loop goes by what the file gives and catches unknown names; the second goes by the
    // table and catches required fields left out. The "$" keys are skipped at asset level only, so
    // inside a record they count as unknown fields.
    void ReadFields(const AssetClassInfo& info, void* object, const JsonValue& json, const std::string& prefix, bool assetLevel) {
        for (const auto& [key, value] : json.Members) {
            if (assetLevel && IsMetaKey(key)) {
                continue;
            }
            const AssetFieldEntry* entry = info.FindField(key);
            if (entry == nullptr) {
                Errors.push_back(_where + ": unknown field '" + prefix + key + "'");
                continue;
            }
            ReadValue(entry->Codec, entry->Address(object), value, prefix + key);
        }
        for (const AssetFieldEntry& entry : info.Entries()) {
            // Only the key's presence counts here. A required link given as null passes, because
            // ReadValue accepts null for links.
            if (entry.Info.Required && json.Member(entry.Info.Name) == nullptr) {
                Errors.push_back(_where + ": missing required field '" + prefix + entry.Info.Name + "'");
            }
        }
    }

    // On false the error is already recorded, and the caller leaves the field at its default.
    bool Expect(const JsonValue& value, JsonValue::Kind kind, const AssetFieldCodec& codec, const std::string& field) {
        if (value.Type == kind) {
            return true;
        }
        FieldError(field, "expected " + codec.TypeName + ", found " + JsonValue::KindName(value.Type));
        return false;
    }

    // The number's text is handed to FP::ParseDecimal as it stands, without passing through a
    // double here. On failure the output keeps its old value.
    bool ReadFP(const JsonValue& value, FP& out, const std::string& field) {
        if (value.Type == JsonValue::Kind::Number) {
            if (std::optional<FP> parsed = FP::ParseDecimal(value.Text)) {
                out = *parsed;
                return true;
            }
            FieldError(field, "the number " + value.Text + " is outside the fixed-point range");
            return false;
        }
        FieldError(field, std::string("expected FP, found ") + JsonValue::KindName(value.Type));
        return false;
    }

    // Takes an optional '-' and decimal digits, nothing else: "-2147483648" is accepted, while
    // "1.5", "1e3", "-" and "2147483648" are refused. The output is written only on success.
    static bool ParseInt32(const std::string& text, int32_t& out) {
        if (text.empty()) {
            return false;
        }
        size_t i = text[0] == '-' ? 1 : 0;
        if (i == text.size()) {
            return false;
        }
        int64_t value = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            value = value * 10 + (text[i] - '0');
            // Stops long digit strings before they can overflow the int64. The value is at most
            // 2^32 when the next digit comes, so the product by ten still fits. The exact int32
            // limits are checked after the sign is applied, as the negative side reaches one
            // further.
            if (value > int64_t{1} << 32) {
                return false;
            }
        }
        if (text[0] == '-') {
            value = -value;
        }
        if (value < INT32_MIN || value > INT32_MAX) {
            return false;
        }
        out = static_cast<int32_t>(value);
        return true;
    }

    // Reads one value into an untyped address, which must point to the C++ type the codec was made
    // for. Lists and records call back into ReadValue and ReadFields, so nesting follows the
    // codecs. A value of the wrong kind records an error and leaves the target alone.
    void ReadValue(const AssetFieldCodec& codec, void* target, const JsonValue& value, const std::string& field) {
        switch (codec.Kind) {
            case AssetFieldKind::FP:
                ReadFP(value, *static_cast<FP*>(target), field);
                return;
            case AssetFieldKind::Int: {
                if (!Expect(value, JsonValue::Kind::Number, codec, field)) {
                    return;
                }
                int32_t number = 0;
                if (!ParseInt32(value.Text, number)) {
                    FieldError(field, "expected an int32 integer, found " + value.Text);
                    return;
                }
                codec.SetInt(target, number);
                return;
            }
            case AssetFieldKind::Bool:
                if (Expect(value, JsonValue::Kind::Bool, codec, field)) {
                    *static_cast<bool*>(target) = value.Bool;
                }
                return;
            case AssetFieldKind::String:
                if (Expect(value, JsonValue::Kind::String, codec, field)) {
                    *static_cast<std::string*>(target) = value.Text;
                }
                return;
            case AssetFieldKind::FPVector2: {
                if (value.Type != JsonValue::Kind::Array || value.Items.size() != 2) {
                    FieldError(field, std::string("expected FPVector2 as [x, y], found ") + JsonValue::KindName(value.Type));
                    return;
                }
                // The two parts are read independently, so both can be reported. One may be stored
                // although the other failed, which does no harm as any error keeps the whole load
                // out of the database.
                FPVector2& vector = *static_cast<FPVector2*>(target);
                ReadFP(value.Items[0], vector.X, field + "[0]");
                ReadFP(value.Items[1], vector.Y, field + "[1]");
                return;
            }
            case AssetFieldKind::Curve:
                ReadCurve(codec, *static_cast<FPAnimationCurve*>(target), value, field);
                return;
            case AssetFieldKind::Link:
                // Null means no link: the field keeps its default and nothing is queued for
                // Commit.
                if (value.Type == JsonValue::Kind::Null) {
                    return;
                }
                if (Expect(value, JsonValue::Kind::String, codec, field)) {
                    Links.push_back(PendingLink{target, &codec, value.Text, _where + ": field '" + field + "'"});
                }
                return;
            case AssetFieldKind::List:
                if (!Expect(value, JsonValue::Kind::Array, codec, field)) {
                    return;
                }
                // Sized once before reading, so element addresses (kept by pending links) stay valid.
                codec.Resize(target, value.Items.size());
                // The index is added to the field text on the way down. For a list "points" of
                // Transform2D, a bad X in the third element is reported as
                // "points[2].Position[0]": this loop adds "[2]", the record case adds ".", and the
                // FPVector2 case adds "[0]".
                for (size_t i = 0; i < value.Items.size(); ++i) {
                    ReadValue(*codec.Element, codec.ElementAt(target, i), value.Items[i], field + "[" + std::to_string(i) + "]");
                }
                return;
            case AssetFieldKind::Record:
                if (Expect(value, JsonValue::Kind::Object, codec, field)) {
                    ReadFields(*codec.Record, target, value, field + ".", false);
                }
                return;
        }
    }

    // Reads the keys into a local vector and assigns the curve only when all of them are good, so
    // the field holds either its default or a complete, ordered curve.
    void ReadCurve(const AssetFieldCodec& codec, FPAnimationCurve& curve, const JsonValue& value, const std::string& field) {
        if (!Expect(value, JsonValue::Kind::Array, codec, field)) {
            return;
        }
        // The AssetDatabase constructor registers this record, and reading any curve depends on
        // it.
        const AssetClassInfo* keyClass = _classes.FindByType(typeid(FPAnimationCurveKey));
        std::vector<FPAnimationCurveKey> keys(value.Items.size());
        const size_t errorsBefore = Errors.size();
        for (size_t i = 0; i < value.Items.size(); ++i) {
            const std::string keyField = field + "[" + std::to_string(i) + "]";
            if (value.Items[i].Type != JsonValue::Kind::Object) {
                FieldError(keyField, std::string("expected a curve key object, found ") + JsonValue::KindName(value.Items[i].Type));
                continue;
            }
            ReadFields(*keyClass, &keys[i], value.Items[i], keyField + ".", false);
        }
        // Keys that failed to read still hold default values, so checking their order could report
        // a second, misleading error.
        if (Errors.size() != errorsBefore) {
            return;
        }
        if (!FPAnimationCurve::KeysAreOrdered(keys)) {
            FieldError(field, "the curve keys are not in increasing time order");
            return;
        }
        curve = FPAnimationCurve(std::move(keys));
    }

    const AssetClassRegistry& _classes;
    std::string _file;
    std::string _where;
};

// Registers the built-in records and the configuration class that every database knows. The names
// given here are the keys written in asset files, so renaming one changes the file format.
AssetDatabase::AssetDatabase() {
    RegisterRecord<Transform2D>("Transform2D").Field("Position", &Transform2D::Position).Field("Rotation", &Transform2D::Rotation);
    RegisterRecord<FPAnimationCurveKey>("FPAnimationCurveKey")
        .Required("time", &FPAnimationCurveKey::Time)
        .Required("value", &FPAnimationCurveKey::Value)
        .Field("inTangent", &FPAnimationCurveKey::InTangent)
        .Field("outTangent", &FPAnimationCurveKey::OutTangent);
    RegisterRecord<PhysicsSettings>("PhysicsSettings")
        .Field("Gravity", &PhysicsSettings::Gravity)
        .Field("PenetrationAllowance", &PhysicsSettings::PenetrationAllowance)
        .Field("PenetrationCorrection", &PhysicsSettings::PenetrationCorrection)
        .Field("MinLinearIntegration", &PhysicsSettings::MinLinearIntegration)
        .Field("SleepTime", &PhysicsSettings::SleepTime)
        .Field("LinearSleepTolerance", &PhysicsSettings::LinearSleepTolerance)
        .Field("AngularSleepTolerance", &PhysicsSettings::AngularSleepTolerance)
        .Field("SolverIterations", &PhysicsSettings::SolverIterations)
        .Field("SubSteps", &PhysicsSettings::SubSteps)
        .Field("UseAngularVelocity", &PhysicsSettings::UseAngularVelocity)
        .Field("RaiseCollisionEventsForStatics", &PhysicsSettings::RaiseCollisionEventsForStatics)
        .Field("UseMultithreading", &PhysicsSettings::UseMultithreading)
        .Field("AllowSleeping", &PhysicsSettings::AllowSleeping)
        .Field("UseIslandSleepDetection", &PhysicsSettings::UseIslandSleepDetection)
        .Field("UseVerticalTransform", &PhysicsSettings::UseVerticalTransform);
    RegisterRecord<NavMeshAgentSettings>("NavMeshAgentSettings")
        .Field("AvoidanceRange", &NavMeshAgentSettings::AvoidanceRange)
        .Field("UseLegacyAvoidance", &NavMeshAgentSettings::UseLegacyAvoidance)
        .Field("UseMultithreading", &NavMeshAgentSettings::UseMultithreading)
        .Field("SteeringCallbacks", &NavMeshAgentSettings::SteeringCallbacks)
        .Field("AvoidanceCallbacks", &NavMeshAgentSettings::AvoidanceCallbacks);
    // Comes after PhysicsSettings and NavMeshAgentSettings because a nested record's table must
    // exist when a field of that type is added; otherwise MakeCodec throws.
    RegisterClass<SimulationConfig>("SimulationConfig")
        .Field("Physics", &SimulationConfig::Physics)
        .Field("NavMeshAgent", &SimulationConfig::NavMeshAgent);
}

// Goes through the assets in reverse order of adding. The list still owns all of them during the
// loop, so no asset has been destroyed yet when a Disposed call runs.
AssetDatabase::~AssetDatabase() {
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) {
        (*it)->Disposed();
    }
}

// Gathers the ".json" files below the folder, then reads them as one load, so links may cross
// files in either direction. Names in leaveOut apply to folders directly inside the given one, not
// to deeper folders or to files. Messages name files relative to the folder: "maps/a.json" for
// "assets/maps/a.json" when loading "assets".
AssetLoadResult AssetDatabase::LoadFolder(const std::filesystem::path& folder, const std::vector<std::string>& leaveOut) {
    Loader loader(_classes);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        loader.Errors.push_back(folder.generic_string() + ": not a folder");
        return Commit(loader);
    }
    // Every call of the walk takes an error code: an entry that cannot be looked at (a loop
    // of symbolic links, a folder without permission) is a load error naming it.
    const auto cannotRead = [&](const std::filesystem::path& entry, const std::error_code& code) {
        const std::string name = entry == folder ? folder.generic_string() : entry.lexically_relative(folder).generic_string();
        loader.Errors.push_back(name + ": cannot be read (" + code.message() + ")");
    };
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::filesystem::recursive_directory_iterator it(folder, error);
    if (error) {
        cannotRead(folder, error);
        return Commit(loader);
    }
    for (const std::filesystem::recursive_directory_iterator end; it != end;) {
        // A copy, because the iterator moves on before the path is used in the error message of a
        // failed increment.
        const std::filesystem::path entry = it->path();
        std::error_code entryError;
        if (it.depth() == 0 && std::find(leaveOut.begin(), leaveOut.end(), entry.filename().string()) != leaveOut.end() &&
            it->is_directory(entryError)) {
            // Keeps the walk from entering this folder. The increment has to happen here too, as
            // continue skips the one at the end of the loop.
            it.disable_recursion_pending();
            it.increment(error);
            if (error) {
                cannotRead(entry, error);
                return Commit(loader);
            }
            continue;
        }
        const bool regular = it->is_regular_file(entryError);
        // An entry that cannot be examined is recorded and the walk goes on, whereas a failed
        // increment ends it. Either way the load fails in Commit.
        if (entryError) {
            cannotRead(entry, entryError);
        } else if (regular && entry.extension() == ".json") {
            files.emplace_back(entry.lexically_relative(folder).generic_string(), entry);
        }
        it.increment(error);
        if (error) {
            cannotRead(entry, error);
            return Commit(loader);
        }
    }
    // Directory order is unspecified, so sorting by relative name gives errors the same order on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& [name, path] : files) {
        std::string text;
        if (!ReadTextFile(path, text)) {
            loader.Errors.push_back(name + ": cannot be read");
            continue;
        }
        loader.ReadFile(text, name);
    }
    return Commit(loader);
}

// The path as given is the file name in messages.
AssetLoadResult AssetDatabase::LoadFile(const std::filesystem::path& file) {
    Loader loader(_classes);
    std::string text;
    if (!ReadTextFile(file, text)) {
        loader.Errors.push_back(file.generic_string() + ": cannot be read");
    } else {
        loader.ReadFile(text, file.generic_string());
    }
    return Commit(loader);
}

// The file name serves only as the label in error messages; nothing is opened.
AssetLoadResult AssetDatabase::LoadText(std::string_view text, std::string_view fileName) {
    Loader loader(_classes);
    loader.ReadFile(text, std::string(fileName));
    return Commit(loader);
}

// Checks everything first and changes the database only once no error is left. It also runs for
// loads that already failed, so that duplicates and broken links are reported together with the
// reading errors.
AssetLoadResult AssetDatabase::Commit(Loader& loader) {
    AssetLoadResult result;
    result.Errors = std::move(loader.Errors);

    // Identifiers and GUIDs are unique across the database and the load.
    std::map<std::string, const PendingAsset*, std::less<>> paths;
    // Both maps point into loader.Assets, which must therefore not be reordered or changed until
    // the links are resolved; the sort comes after that.
    std::map<std::string, const PendingAsset*, std::less<>> guids;
    for (const PendingAsset& pending : loader.Assets) {
        const std::string where = pending.File + ": asset '" + pending.Path + "'";
        if (_byPath.count(pending.Path) != 0) {
            result.Errors.push_back(where + ": the identifier is already used by an asset in the database");
            continue;
        }
        if (const auto it = paths.find(pending.Path); it != paths.end()) {
            result.Errors.push_back(where + ": the identifier is also used in " + it->second->File);
            continue;
        }
        // Entered before the GUID is checked, so links to an asset with a clashing GUID still find
        // it and add no further errors.
        paths.emplace(pending.Path, &pending);
        if (_byGuid.count(pending.Guid) != 0) {
            result.Errors.push_back(where + ": the GUID '" + pending.Guid + "' is already used by an asset in the database");
        } else if (const auto it = guids.find(pending.Guid); it != guids.end()) {
            result.Errors.push_back(where + ": the GUID '" + pending.Guid + "' is also used by '" + it->second->Path + "'");
        } else {
            guids.emplace(pending.Guid, &pending);
        }
    }

    // Links name their target by identifier and hold its GUID.
    for (const PendingLink& link : loader.Links) {
        const Asset* existing = nullptr;
        const PendingAsset* pending = nullptr;
        std::string className;
        std::string guid;
        // Looks among the assets of this load first, then in the database. A link can thus name an
        // asset that was added earlier, but not one that comes with a later load.
        if (const auto it = paths.find(link.Identifier); it != paths.end()) {
            pending = it->second;
            className = pending->Class->Name();
            guid = pending->Guid;
        } else if (const auto found = _byPath.find(link.Identifier); found != _byPath.end()) {
            existing = found->second;
            className = existing->ClassName().empty() ? "unregistered class" : existing->ClassName();
            guid = existing->Guid();
        } else {
            result.Errors.push_back(link.Where + ": no asset '" + link.Identifier + "'");
            continue;
        }
        const Asset& target = pending != nullptr ? *pending->Object : *existing;
        if (!link.Codec->IsLinkTarget(target)) {
            result.Errors.push_back(link.Where + ": asset '" + link.Identifier + "' is a " + className + ", not a " +
                                    link.Codec->LinkTargetName);
            continue;
        }
        // Writes into the pending object. If an error turns up after this, the object is discarded
        // together with the loader.
        link.Codec->SetLinkGuid(link.Target, guid);
    }

    if (!result.Ok()) {
        for (const std::string& error : result.Errors) {
            Log::Error("asset load: " + error);
        }
        return result;
    }

    // Ids follow the order of insertion, so sorting by identifier makes them independent of how
    // assets are spread over files. With three assets present, a load of "B" and "A" gives "A" the
    // id 4 and "B" the id 5.
    std::sort(loader.Assets.begin(), loader.Assets.end(),
              [](const PendingAsset& a, const PendingAsset& b) { return a.Path < b.Path; });
    const size_t first = _assets.size();
    for (PendingAsset& pending : loader.Assets) {
        Insert(std::move(pending.Object), std::move(pending.Path), std::move(pending.Guid));
    }
    // A separate pass after the inserts, so that Loaded can look up any asset of the same load,
    // whatever its place in the order.
    for (size_t i = first; i < _assets.size(); ++i) {
        _assets[i]->Loaded(*this);
    }
    result.AssetsAdded = _assets.size() - first;
    return result;
}

// Takes ownership, sets the asset's private texts and id, and enters it in both lookup maps. The
// caller must have made sure that path and GUID are unused: emplace would keep the older entry and
// leave the new asset unreachable by that key.
void AssetDatabase::Insert(std::unique_ptr<Asset> asset, std::string path, std::string guid) {
    Assert(_assets.size() < static_cast<size_t>(INT32_MAX), "asset database: too many assets");
    Asset& inserted = *asset;
    inserted._path = std::move(path);
    inserted._guid = std::move(guid);
    // The first asset gets 1, which leaves 0 free to mean none. The limit asserted above keeps the
    // sum within int32.
    inserted._id = static_cast<int32_t>(_assets.size() + 1);
    // Asset has virtual functions, so typeid gives the concrete class of the object. Add also
    // admits classes that were never registered; those get an empty class name.
    const AssetClassInfo* info = _classes.FindByType(typeid(inserted));
    inserted._className = info != nullptr ? info->Name() : std::string();
    _assets.push_back(std::move(asset));
    _byPath.emplace(inserted._path, &inserted);
    _byGuid.emplace(inserted._guid, &inserted);
}

// Adds a single object made in code. The arguments are checked before anything changes, so a throw
// leaves the database as it was. Loaded runs at once, hence assets it looks up must have been
// added earlier.
int32_t AssetDatabase::Add(std::unique_ptr<Asset> asset, std::string path, std::string guid) {
    if (asset == nullptr || path.empty()) {
        throw InvalidArgument("an asset needs an object and an identifier");
    }
    if (guid.empty()) {
        guid = path;
    }
    if (_byPath.count(path) != 0) {
        throw InvalidArgument("the asset identifier '" + path + "' is already used");
    }
    if (_byGuid.count(guid) != 0) {
        throw InvalidArgument("the asset GUID '" + guid + "' is already used");
    }
    // Refers to the object itself, so it stays usable after the pointer has been moved into the
    // list.
    Asset& added = *asset;
    Insert(std::move(asset), std::move(path), std::move(guid));
    added.Loaded(*this);
    return added.Id();
}

const Asset* AssetDatabase::FindById(int32_t id) const {
    // The sign is tested before the cast, as a negative id would turn into a huge unsigned number.
    // With two assets, ids 1 and 2 map to indexes 0 and 1, and 0 or 3 gives nullptr.
    if (id <= 0 || static_cast<size_t>(id) > _assets.size()) {
        return nullptr;
    }
    return _assets[static_cast<size_t>(id) - 1].get();
}

// Needs the exact identifier; an unknown one gives nullptr. The database keeps ownership of the
// result.
const Asset* AssetDatabase::Find(std::string_view path) const {
    const auto it = _byPath.find(path);
    return it == _byPath.end() ? nullptr : it->second;
}

const Asset* AssetDatabase::FindByGuid(std::string_view guid) const {
    const auto it = _byGuid.find(guid);
    return it == _byGuid.end() ? nullptr : it->second;
}

// Never returns. It builds a message such as "asset 'Timers' is a TimersData, not a WeaponData",
// where a wanted type without a registered name appears under its C++ name.
void AssetDatabase::ThrowWrongClass(const Asset& asset, std::type_index wanted) const {
    const std::string actual = asset.ClassName().empty() ? "unregistered class" : asset.ClassName();
    throw InvalidCast("asset '" + asset.Path() + "' is a " + actual + ", not a " + _classes.NameOf(wanted));
}

}  // namespace Lockstep
