#include "core/internal/Guarded.h"

#include "core/Log.h"
#include "platform/base/Exception.h"

namespace Framework::Internal {

void LogFailure(std::string_view category, std::string_view intro, std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        Log::ExceptionCategory(category, e, intro);
    } catch (...) {
        Log::ExceptionCategory(category, Base::Exception("An exception that is not a std::exception was thrown."), intro);
    }
}

}  // namespace Framework::Internal
