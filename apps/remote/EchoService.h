#pragma once
// The one service of cellblock-remote serve: the command echo answers its sender with the
// parameters it came with.

#include "framework/diagnostics/remote/CalderService.h"

namespace RemoteApp {

class EchoService final : public Framework::Diagnostics::Remote::Services::CalderService {
public:
    explicit EchoService(Framework::Diagnostics::Remote::LocalEndpoint& endpoint);
};

}  // namespace RemoteApp
