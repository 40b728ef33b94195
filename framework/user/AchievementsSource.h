#pragma once
// The achievement records in the file "achievements.dat" of the persistent folder (not the
// save folder): the Protocol Buffers list form of the data records, each record one
// length-delimited field 1. A missing or empty file holds no records; so does a file that
// does not decode, which is logged as an error (the records start over rather than stop
// the login that reads them). Writing replaces the whole file at once; a failed write is
// logged and the previous file stays.

#include <string>

#include "framework/user/IAchievementSource.h"

namespace Framework::User {

class AchievementsSource : public IAchievementSource {
public:
    static constexpr const char* Filename = "achievements.dat";

    std::optional<Records> ReadAchievements() override;
    void WriteAchievements(const Records& records) override;

    // The file's path in the persistent folder.
    static std::string FilePath();
};

}  // namespace Framework::User
