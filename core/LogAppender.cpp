#include "core/LogAppender.h"

namespace Varnok::Logging {

void LogAppender::WriteLog(const LogEvent& event) {
    if (ShouldWrite(event.Level)) InternalWriteLog(event);
}

}  // namespace Varnok::Logging
