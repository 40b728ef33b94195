#pragma once
// A plain action: a callable that takes nothing and returns nothing. Delayed actions,
// main-thread work and events without arguments are plain actions; an empty one is "no
// action".

#include <functional>

namespace Framework {

using Action = std::function<void()>;

}  // namespace Framework
