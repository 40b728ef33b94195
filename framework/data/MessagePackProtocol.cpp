#include "framework/data/MessagePackProtocol.h"

#include <atomic>
#include <memory>
#include <optional>

#include "framework/data/GetFormatterHelper.h"
#include "framework/data/TimeSpanFormatter.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

namespace {
std::atomic<bool> installed{false};
}  // namespace

void MessagePackProtocol::Install() {
    // The protocol resolver's table is filled here rather than inside the first encoding.
    (void)GetFormatterHelper::GetFormatter<std::optional<Base::DateTime>>();
    installed.store(true, std::memory_order_release);
}

bool MessagePackProtocol::IsInstalled() { return installed.load(std::memory_order_acquire); }

void MessagePackProtocol::RequireInstalled() {
    if (!IsInstalled())
        throw Base::InvalidOperationException("The MessagePack protocol is not installed: call MessagePackProtocol::Install first.");
}

}  // namespace Framework::Online
