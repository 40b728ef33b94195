#pragma once
// The social layer's achievement record, kept in the achievements cache: the platform's
// achievement id, the completion (clamped to 0-100) and whether the platform accepted the
// current completion. Setting the completion clears Reported. This record binds no platform
// achievement (the social platform comes with the achievements service).

#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::User {

class Achievement final {
public:
    Achievement() = default;

    const std::optional<std::string>& Id() const { return _id; }
    void SetId(std::optional<std::string> id) { _id = std::move(id); }
    double PercentCompleted() const { return _percentCompleted; }
    void SetPercentCompleted(double value);
    bool Completed() const { return _percentCompleted >= 100; }

    bool Reported = false;

    static void Reflect(TypeBuilder<Achievement>& t);

private:
    std::optional<std::string> _id;
    double _percentCompleted = 0;
};

}  // namespace Framework::User

CELLBLOCK_EXTERN_TYPE(::Framework::User::Achievement)
