#pragma once
// cellblock-remote serve: the developer endpoint with the echo service, turned on for this
// program alone, until SIGINT or SIGTERM. Prints "listening on 127.0.0.1:PORT" once it
// listens, a line per peer that shows the token, per peer that leaves and per unknown
// command, and "stopping
// (SIGNAL)" at the end. Exit 0 after a signal, 1 when it cannot serve.

#include <ostream>

#include "apps/remote/RemoteOptions.h"

namespace RemoteApp {

int Serve(const RemoteOptions& options, std::ostream& out, std::ostream& err);

}  // namespace RemoteApp
