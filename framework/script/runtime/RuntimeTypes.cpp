/*
 * Fills the "QuorScript" module with the operator class and a fixed set of closed container and
 * delegate types. Each instantiation is listed separately, because a C++ template has no run-time
 * form from which another could be made.
 */
#include "framework/script/runtime/RuntimeTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/runtime/OperatorImplementations.h"

namespace QuorScript {

using Framework::AddType;
using Framework::Any;
using Framework::Dictionary;

void RegisterRuntimeTypes() {
    Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("QuorScript");
    // A module that already holds types ends the call, which is what makes a repeated call
    // harmless. It also means that these types must be the first added to the module: if another
    // were registered there earlier, none of the list below would be.
    if (!m.GetTypes().empty()) return;
    AddType<OperatorImplementations>(m);
    AddType<std::vector<std::int32_t>>(m);
    AddType<std::vector<std::int64_t>>(m);
    AddType<std::vector<float>>(m);
    AddType<std::vector<double>>(m);
    AddType<std::vector<bool>>(m);
    AddType<std::vector<std::string>>(m);
    AddType<std::vector<Any>>(m);
    AddType<Dictionary<std::string, std::int32_t>>(m);
    AddType<Dictionary<std::string, float>>(m);
    AddType<Dictionary<std::string, double>>(m);
    AddType<Dictionary<std::string, bool>>(m);
    AddType<Dictionary<std::string, std::string>>(m);
    AddType<Dictionary<std::string, Any>>(m);
    AddType<Dictionary<std::int32_t, std::string>>(m);
    AddType<Dictionary<std::int32_t, Any>>(m);
    AddType<std::function<void()>>(m);
    AddType<std::function<void(Any)>>(m);
    AddType<std::function<Any()>>(m);
    AddType<std::function<Any(Any)>>(m);
    AddType<std::function<bool()>>(m);
    AddType<std::function<void(bool)>>(m);
    AddType<std::function<void(float)>>(m);
}

}  // namespace QuorScript
