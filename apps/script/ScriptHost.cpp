#include "apps/script/ScriptHost.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/program/ProgramModule.h"

namespace ScriptApp {

std::string ScriptHost::Join(const std::string& separator, const std::vector<std::string>& items) {
    std::size_t length = 0;
    for (const std::string& item : items) length += item.size() + separator.size();
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += items[i];
    }
    return out;
}

void ScriptHost::Reflect(Framework::TypeBuilder<ScriptHost>& t) {
    t.Name("ScriptApp", "ScriptHost").StaticMethod("Join", &ScriptHost::Join, {"separator", "items"});
}

void Counter::Reflect(Framework::TypeBuilder<Counter>& t) {
    t.Name("ScriptApp", "Counter")
        .Constructor<>()
        .Property(
            "Value", [](const Counter& c) { return c.Value; }, [](Counter& c, std::int32_t v) { c.Value = v; });
}

void RegisterScriptHost() {
    static std::once_flag once;
    std::call_once(once, [] {
        QuorScript::RegisterProgramModule();
        Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("ScriptApp");
        Framework::AddType<ScriptHost>(m);
        Framework::AddType<Counter>(m);
    });
}

}  // namespace ScriptApp
