#include "framework/user/Achievement.h"

#include <algorithm>

namespace Framework::User {

void Achievement::SetPercentCompleted(double value) {
    _percentCompleted = std::clamp(value, 0.0, 100.0);
    Reported = false;
}

}  // namespace Framework::User
