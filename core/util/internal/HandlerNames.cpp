#include "core/util/internal/HandlerNames.h"

#include <string_view>

#include "platform/base/Demangle.h"
#include "platform/base/StackTrace.h"

namespace TrackedEvents::Internal {

namespace {
// The class of a qualified name read as a method's ("Game::Player" + "::f()" is Player's f).
std::string ClassOfQualifiedName(std::string_view qualified) {
    if (qualified.empty()) return {};
    return Base::StackTrace::ParseSymbol(std::string(qualified) + "::f()").typeName;
}
}  // namespace

HandlerNames NamesOfCallable(const std::type_info& callableType) {
    const std::string name = Base::DemangledName(callableType);
    const std::size_t lambda = name.find("{lambda");
    if (lambda == std::string::npos) return HandlerNames{"operator()", ClassOfQualifiedName(name)};
    // "Ns::Player::Start()::{lambda()#1}": the lambda's enclosing function comes first.
    std::string_view enclosing(name.data(), lambda);
    if (enclosing.ends_with("::")) enclosing.remove_suffix(2);
    if (enclosing.find('(') == std::string_view::npos)  // written outside any function
        return HandlerNames{{}, ClassOfQualifiedName(enclosing)};
    const Base::StackFrame frame = Base::StackTrace::ParseSymbol(enclosing);
    // A function outside any class ("main()") reads as a type without a method.
    if (frame.methodName.empty()) return HandlerNames{frame.typeName, {}};
    return HandlerNames{frame.methodName, frame.typeName};
}

std::string SimpleClassName(const std::type_info& classType) {
    return ClassOfQualifiedName(Base::DemangledName(classType));
}

}  // namespace TrackedEvents::Internal
