/*
 * Finds a script text by record id and runs a function of its program, with the program put in
 * front of the caller's arguments. The execute forms all meet in Run, which gets a usable record
 * from Record, compiles the text through ScriptUtils and then makes the call; they differ in the
 * function name they pass and in what they do with the answer or result. Records come from the
 * manager that the data broker holds, and while there is none, each lookup finds nothing. Scripts
 * reach the same calls through Reflect, with object arrays in place of spans.
 */
#include "framework/script/host/ScriptManager.h"

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/data/GameDataManagerAttribute.h"

namespace QuorScript::Host {

using Framework::Any;
using Framework::Data::ScriptData;

// The base class is handed this class's own type description, the one to which Reflect attaches
// the data file.
ScriptManager::ScriptManager() : GameDataManager(Framework::TypeOf<ScriptManager>()) {}

// Decides alone what counts as a runnable record: no manager, no record, no text and an empty text
// all give null. Callers can therefore dereference a non-null record's Script without another
// test.
std::shared_ptr<ScriptData> ScriptManager::Record(const std::optional<std::string>& scriptID) {
    ScriptManager* manager = Instance();
    if (!manager) return nullptr;
    std::shared_ptr<ScriptData> record = manager->Get(scriptID);
    if (!record || !record->Script || record->Script->empty()) return nullptr;
    return record;
}

bool ScriptManager::Exists(const std::optional<std::string>& scriptID) { return Record(scriptID) != nullptr; }

ScriptManager::Program ScriptManager::GetProgram(const std::optional<std::string>& scriptId) {
    std::shared_ptr<ScriptData> record = Record(scriptId);
    return record ? ScriptUtils::GetProgramForScript(*record->Script) : nullptr;
}

std::optional<std::vector<Any>> ScriptManager::CreateArgsWithProgram(std::string_view script, Arguments args) {
    Program program = ScriptUtils::GetProgramForScript(script);
    // Stops a null program here, because the overload below would accept it and put an empty value
    // in first place.
    if (!program) return std::nullopt;
    return CreateArgsWithProgram(program, args);
}

std::vector<Any> ScriptManager::CreateArgsWithProgram(const Program& program, Arguments args) {
    std::vector<Any> all;
    all.reserve(args.size() + 1);
    // A null program still takes the first slot, as an empty Any, so the arguments keep their
    // positions: two arguments give three entries, with the caller's first at index 1 either way.
    all.push_back(program ? Any(program) : Any());
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

bool ScriptManager::Run(const std::optional<std::string>& scriptID, std::string_view function, Arguments args,
                        Any* result) {
    std::shared_ptr<ScriptData> record = Record(scriptID);
    if (!record) return false;
    // Refers into the record, which the local shared pointer keeps alive until Run returns.
    const std::string& text = *record->Script;
    std::optional<std::vector<Any>> all;
    try {
        // Compiles the text on its first use.
        all = CreateArgsWithProgram(text, args);
    } catch (...) {
        // Compiling happens before the ExecuteContext call that would log a failure with the
        // record id, so the id is logged here. The rethrow lets the caller see the failure as
        // well.
        Framework::Log::Error("From script '" + *scriptID + "'");
        throw;
    }
    // Without a program the list is empty, so the caller's arguments are not passed on either. The
    // span points into `all`, which has to live until the call below has ended.
    const Arguments programFirst = all ? Arguments(*all) : Arguments();
    if (result) {
        *result = ScriptUtils::ExecuteContextFunctionWithResult(*scriptID, text, function, programFirst);
    } else {
        ScriptUtils::ExecuteContextFunction(*scriptID, text, function, programFirst);
    }
    // True means that the call was made and returned, not that the function gave a result; a
    // failure leaves as an exception.
    return true;
}

// Drops Run's answer, so the caller cannot tell a missing record from a script that ran;
// TryExecute makes the same call and keeps it.
void ScriptManager::Execute(const std::optional<std::string>& scriptID, Arguments args) {
    Run(scriptID, ScriptUtils::runScript, args, nullptr);
}

void ScriptManager::ExecuteFunction(const std::optional<std::string>& scriptID, std::string_view function,
                                    Arguments args) {
    Run(scriptID, function, args, nullptr);
}

bool ScriptManager::TryExecute(const std::optional<std::string>& scriptID, Arguments args) {
    return Run(scriptID, ScriptUtils::runScript, args, nullptr);
}

bool ScriptManager::TryExecuteFunction(const std::optional<std::string>& scriptID, std::string_view function,
                                       Arguments args) {
    return Run(scriptID, function, args, nullptr);
}

namespace {

// The script-facing forms take the caller's arguments as an object array.
using ObjectArray = Framework::Array<Any>;
ScriptManager::Arguments ArgumentSpan(const ObjectArray& args) { return {args.begin(), args.end()}; }

// Gives each result type a plain function whose parameters, a string and an object array, match
// the signature described in Reflect; the public template takes an optional and a span instead.
template <class T>
T WithResult(const std::string& scriptID, const ObjectArray& args) {
    return ScriptManager::ExecuteWithResult<T>(scriptID, ArgumentSpan(args));
}
template <class T>
T FunctionWithResult(const std::string& scriptID, const std::string& function, const ObjectArray& args) {
    return ScriptManager::ExecuteFunctionWithResult<T>(scriptID, function, ArgumentSpan(args));
}

}  // namespace

void ScriptManager::Reflect(Framework::TypeBuilder<ScriptManager>& t) {
    using Framework::TypeInfo;
    using Framework::TypeOf;
    using Id = const std::string&;
    // Captured by value in the two signature lambdas, so they do not depend on this local after
    // Reflect returns.
    const auto objectArray = TypeOf<ObjectArray>();
    t.Name("QuorScript", "ScriptManager")
        .Base<Framework::Data::GameDataManager<ScriptData>>()
        .TypeAttribute(Any(std::make_shared<Framework::Data::GameDataManagerAttribute>("Data/ScriptData.qrd")))
        .Constructor<>()
        .StaticProperty("Instance", [] { return ScriptManager::Instance(); })
        .StaticMethod("Exists", [](Id id) { return Exists(id); }, {"scriptID"})
        .StaticMethod("GetProgram", [](Id id) { return GetProgram(id); }, {"scriptId"})
        .StaticMethod("CreateArgsWithProgram",
                      [](const std::string& script, const ObjectArray& args) -> std::optional<ObjectArray> {
                          std::optional<std::vector<Any>> all = CreateArgsWithProgram(script, ArgumentSpan(args));
                          // None stays distinct from an array: even without arguments, a text that
                          // gives a program yields an array of one.
                          if (!all) return std::nullopt;
                          return ObjectArray(*all);
                      },
                      {"script", "args"})
        .StaticMethod("CreateArgsWithProgram",
                      [](const Program& program, const ObjectArray& args) {
                          return ObjectArray(CreateArgsWithProgram(program, ArgumentSpan(args)));
                      },
                      {"program", "args"})
        .StaticMethod("Execute", [](Id id, const ObjectArray& args) { Execute(id, ArgumentSpan(args)); }, {"scriptID", "args"})
        .StaticMethod("ExecuteFunction",
                      [](Id id, const std::string& function, const ObjectArray& args) {
                          ExecuteFunction(id, function, ArgumentSpan(args));
                      },
                      {"scriptID", "function", "args"})
        .StaticMethod("TryExecute", [](Id id, const ObjectArray& args) { return TryExecute(id, ArgumentSpan(args)); },
                      {"scriptID", "args"})
        .StaticMethod("TryExecuteFunction",
                      [](Id id, const std::string& function, const ObjectArray& args) {
                          return TryExecuteFunction(id, function, ArgumentSpan(args));
                      },
                      {"scriptID", "function", "args"})
        .GenericMethod(
            "ExecuteWithResult", {"T"},
            [objectArray](std::span<const TypeInfo* const> p) {
                // p[0] is the type chosen for T and becomes the return type: T = bool describes
                // bool (string, object array). The five closed forms below must fit this
                // signature.
                return Framework::GenericSignature{p[0], {TypeOf<std::string>(), objectArray}};
            },
            {"scriptID", "args"}, true)
        .ClosedStatic<Any>(&WithResult<Any>)
        .ClosedStatic<std::int32_t>(&WithResult<std::int32_t>)
        .ClosedStatic<float>(&WithResult<float>)
        .ClosedStatic<bool>(&WithResult<bool>)
        .ClosedStatic<std::string>(&WithResult<std::string>)
        .GenericMethod(
            "ExecuteFunctionWithResult", {"T"},
            [objectArray](std::span<const TypeInfo* const> p) {
                // The second string is the function name, in the order FunctionWithResult takes
                // it.
                return Framework::GenericSignature{p[0], {TypeOf<std::string>(), TypeOf<std::string>(), objectArray}};
            },
            {"scriptID", "function", "args"}, true)
        .ClosedStatic<Any>(&FunctionWithResult<Any>)
        .ClosedStatic<std::int32_t>(&FunctionWithResult<std::int32_t>)
        .ClosedStatic<float>(&FunctionWithResult<float>)
        .ClosedStatic<bool>(&FunctionWithResult<bool>)
        .ClosedStatic<std::string>(&FunctionWithResult<std::string>);
}

}  // namespace QuorScript::Host

// Counterpart of the CELLBLOCK_EXTERN_TYPE line that ends the header; the two must name the same
// type.
CELLBLOCK_INSTANTIATE_TYPE(::QuorScript::Host::ScriptManager)
