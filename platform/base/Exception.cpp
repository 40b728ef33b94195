#include "platform/base/Exception.h"

namespace Base {

Exception::Exception(std::string message, std::shared_ptr<const Exception> inner)
    : message_(std::move(message)), inner_(std::move(inner)), trace_(StackTrace::CaptureCurrent(1)) {}

}  // namespace Base
