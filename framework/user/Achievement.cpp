#include "framework/user/Achievement.h"

#include <algorithm>

namespace Framework::User {

void Achievement::SetPercentCompleted(double value) {
    _percentCompleted = std::clamp(value, 0.0, 100.0);
    Reported = false;
}

}  // namespace Framework::User

namespace Framework::User {

void Achievement::Reflect(TypeBuilder<Achievement>& t) {
    t.Name("Framework.User", "Achievement")
        .Sealed()
        .Constructor<>()
        .Property("Id", &Achievement::Id, &Achievement::SetId)
        .Property("PercentCompleted", &Achievement::PercentCompleted, &Achievement::SetPercentCompleted)
        .Field("Reported", &Achievement::Reported);
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::Achievement)
