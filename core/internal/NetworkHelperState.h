#pragma once
// Test support of the reachability watcher.

namespace Framework::Net::Internal {

// Stops and forgets the current watcher, so the next Current makes a new one.
void ResetNetworkHelperForTests();

}  // namespace Framework::Net::Internal
