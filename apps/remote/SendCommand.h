#pragma once
// cellblock-remote send: connects, shows the token, sends one command and prints the first
// answer as its command and parameters on one line. Exit 0 with an answer, 1 when the
// connection fails, is refused or closed, or no answer comes within 5 s.

#include <ostream>

#include "apps/remote/RemoteOptions.h"

namespace RemoteApp {

int Send(const RemoteOptions& options, std::ostream& out, std::ostream& err);

}  // namespace RemoteApp
