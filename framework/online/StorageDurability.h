#pragma once

namespace Framework::Online {

// How long a stored blob is meant to live.
enum class StorageDurability { Best = 0, Medium = 1, Volatile = 2 };

}  // namespace Framework::Online
