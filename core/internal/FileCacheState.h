#pragma once
// Test support of the download cache.

namespace Framework::IO::Internal {

// Forgets the cache folder, so the next use takes it from the persistent data folder again.
void ResetFileCacheForTests();

}  // namespace Framework::IO::Internal
