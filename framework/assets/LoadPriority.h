#pragma once
// A request's priority: stored in its batch, read by nothing (batches load in queue order).

#include <cstdint>

namespace Framework::AssetManagement {

enum class LoadPriority : std::int32_t { VeryLow = 0, Low = 1, Normal = 2, High = 3, VeryHigh = 4 };

}  // namespace Framework::AssetManagement
