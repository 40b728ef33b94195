#pragma once
// The manager of the script records (ScriptData, read from "Data/ScriptData.qrd"): each record
// holds one script text under its record id, so data and windows name behaviour by id.
//
// Running a record (Execute, ExecuteFunction, TryExecute, TryExecuteFunction and the result
// forms): a missing record or an empty text does nothing and logs nothing (the Try forms
// answer false, the result forms T{}); otherwise the text's program (one per text, through
// ScriptUtils::GetProgramForScript, so records of one text share one program) runs
// "runScript", or the named function, with the program first and then the caller's
// arguments, through the ExecuteContext forms with the record id as context: a failure is
// logged "From script '<id>'" and reaches the caller. The result forms take the result as a T
// without conversion: none gives T{}, a value of another type is an InvalidCastException.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/ScriptData.h"
#include "framework/script/host/ScriptUtils.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace QuorScript::Host {

class ScriptManager : public Framework::Data::GameDataManager<Framework::Data::ScriptData> {
public:
    using Arguments = std::span<const Framework::Any>;
    using Program = std::shared_ptr<QuorScriptBaseProgram>;

    ScriptManager();

    // The manager registered with the data broker, or null.
    static ScriptManager* Instance() { return Framework::Data::GameDataBroker::Instance()->GetManager<ScriptManager>(); }

    static bool Exists(const std::optional<std::string>& scriptID);
    // None without a record or with an empty text.
    static Program GetProgram(const std::optional<std::string>& scriptId);
    // The program of the text first, then the arguments; none when the text gives no program.
    static std::optional<std::vector<Framework::Any>> CreateArgsWithProgram(std::string_view script, Arguments args);
    static std::vector<Framework::Any> CreateArgsWithProgram(const Program& program, Arguments args);

    static void Execute(const std::optional<std::string>& scriptID, Arguments args = {});
    static void ExecuteFunction(const std::optional<std::string>& scriptID, std::string_view function,
                                Arguments args = {});
    static bool TryExecute(const std::optional<std::string>& scriptID, Arguments args = {});
    static bool TryExecuteFunction(const std::optional<std::string>& scriptID, std::string_view function,
                                   Arguments args = {});
    template <class T>
    static T ExecuteWithResult(const std::optional<std::string>& scriptID, Arguments args = {}) {
        return ExecuteFunctionWithResult<T>(scriptID, ScriptUtils::runScript, args);
    }
    template <class T>
    static T ExecuteFunctionWithResult(const std::optional<std::string>& scriptID, std::string_view function,
                                       Arguments args = {}) {
        Framework::Any result;
        if (!Run(scriptID, function, args, &result)) return T{};
        if constexpr (std::is_same_v<T, Framework::Any>) {
            return result;
        } else {
            if (!result.HasValue()) return T{};
            if (const T* value = result.TryGet<T>()) return *value;
            throw Base::InvalidCastException(
                Base::FormatV("Invalid cast from {0} to {1}", result.Type()->FullName(), Framework::TypeOf<T>()->FullName()));
        }
    }

    static void Reflect(Framework::TypeBuilder<ScriptManager>& t);

private:
    // False, running nothing, without a record or with an empty text; else runs the function
    // (keeping its result when asked) and answers true.
    static bool Run(const std::optional<std::string>& scriptID, std::string_view function, Arguments args,
                    Framework::Any* result);
    static std::shared_ptr<Framework::Data::ScriptData> Record(const std::optional<std::string>& scriptID);
};

}  // namespace QuorScript::Host

CELLBLOCK_EXTERN_TYPE(::QuorScript::Host::ScriptManager)
