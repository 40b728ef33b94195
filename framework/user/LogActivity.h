#pragma once
// One entry of an identity log: a backend profile seen on a social network, when it was
// last seen (UTC) and the save progress seen for it. JSON members: "profileId",
// "lastConnectionDate", "progress".

#include <string>

#include "core/util/Registration.h"
#include "platform/base/DateTime.h"

namespace Framework::User {

struct LogActivity {
    std::string profileId;
    Base::DateTime lastConnectionDate;
    float progress = 0;

    static void Reflect(TypeBuilder<LogActivity>& t) {
        t.Name("Framework.User", "LogActivity").Sealed().Constructor<>();
        t.Field("profileId", &LogActivity::profileId)
            .Field("lastConnectionDate", &LogActivity::lastConnectionDate)
            .Field("progress", &LogActivity::progress);
    }
};

}  // namespace Framework::User
