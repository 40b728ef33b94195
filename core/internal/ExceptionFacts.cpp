#include "core/internal/ExceptionFacts.h"

#include <typeinfo>

#include "core/internal/TypeName.h"
#include "platform/base/Exception.h"

namespace Framework::Internal {

namespace {
const Base::Exception* AsBase(const std::exception& e) { return dynamic_cast<const Base::Exception*>(&e); }
}  // namespace

std::string ExceptionShortTypeName(const std::exception& e) {
    if (const Base::Exception* b = AsBase(e)) return b->TypeName();
    return ShortTypeName(Base::DemangledName(typeid(e)));
}

std::string ExceptionFullTypeName(const std::exception& e) {
    if (const Base::Exception* b = AsBase(e)) return b->FullTypeName();
    return DottedTypeName(Base::DemangledName(typeid(e)));
}

const std::exception* InnerException(const std::exception& e) {
    const Base::Exception* b = AsBase(e);
    return b != nullptr ? b->Inner().get() : nullptr;
}

std::vector<Base::StackFrame> OwnTrace(const std::exception& e) {
    const Base::Exception* b = AsBase(e);
    return b != nullptr ? b->Trace() : std::vector<Base::StackFrame>{};
}

std::vector<std::vector<Base::StackFrame>> EarlierTraces(const std::exception& e) {
    const Base::Exception* b = AsBase(e);
    return b != nullptr ? b->EarlierTraces() : std::vector<std::vector<Base::StackFrame>>{};
}

bool IsReflectionInvocationWrapper(const std::exception& e) {
    const Base::Exception* b = AsBase(e);
    return b != nullptr && b->IsReflectionInvocationWrapper();
}

std::string DescribeThrown(std::exception_ptr thrown) {
    if (!thrown) return "nothing";
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const std::exception& e) {
        return ExceptionShortTypeName(e) + ": " + e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace Framework::Internal
