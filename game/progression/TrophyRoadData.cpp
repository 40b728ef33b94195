/*
 * Loads the trophy road and tracks which rewards were claimed. Read builds the sections from JSON;
 * the claims sit in the profile's map, which CheckIfRewardIsUnlocked reads and UnlockReward writes
 * by section id. FillSectionID renumbers the sections and also replaces the league table in
 * TrophiesData, so its effect reaches beyond this asset.
 */
#include "game/progression/TrophyRoadData.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "game/common/CachedResource.h"
#include "game/common/Utils.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/UserData.h"

namespace Game {

namespace {

// Without a name the type is REGULAR_CHEST. A name missing from RewardTypeNames, which is matched
// exactly, fails the reader instead; the value returned then is only a filler, since Read gives up
// the whole asset.
RewardType ReadRewardType(const nlohmann::json& section, const std::string& path, ClientJsonReader& r) {
    const std::optional<std::string> name = r.Text(section, "rewardType", path);
    if (!name) return RewardType::REGULAR_CHEST;
    const auto found = std::find_if(RewardTypeNames.begin(), RewardTypeNames.end(), [&](const auto& n) { return n.first == *name; });
    if (found != RewardTypeNames.end()) return found->second;
    r.Fail(ClientJsonReader::Join(path, "rewardType"), "unknown reward type '" + *name + "'");
    return RewardType::REGULAR_CHEST;
}

}  // namespace

void SectionsData::Reflect(Framework::TypeBuilder<SectionsData>& t) {
    using S = SectionsData;
    t.Name("Game", "SectionsData").Constructor<>();
    t.Field("idSection", &S::idSection).Field("valueUnlocked", &S::valueUnlocked).Field("rewardType", &S::rewardType);
    t.Field("rewardKey", &S::rewardKey).Field("rewardNumber", &S::rewardNumber);
}

TrophyRoadData* TrophyRoadData::Instance() {
    static CachedResource<TrophyRoadData> _instance;
    return _instance.Get(ResourcePath, LogId);
}

TrophyRoadData* TrophyRoadData::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"sectionsDatas", "fillSectionID"});
    std::vector<SectionsData> sections;
    r.Objects(root, "sectionsDatas", "", [&](const nlohmann::json& e, const std::string& path) {
        r.CheckMembers(e, path, {"idSection", "valueUnlocked", "rewardType", "rewardKey", "rewardNumber"});
        SectionsData s;
        s.idSection = r.Int(e, "idSection", path);
        s.valueUnlocked = r.Int(e, "valueUnlocked", path);
        s.rewardType = ReadRewardType(e, path, r);
        s.rewardKey = r.Text(e, "rewardKey", path);
        s.rewardNumber = r.Int(e, "rewardNumber", path);
        // Stored even if one of its members was bad, since the Failed check after the walk
        // discards the whole list. The order of the file is kept, and FillSectionID derives the
        // ids from it.
        sections.push_back(std::move(s));
    });
    const bool fill = r.Flag(root, "fillSectionID", "");
    if (r.Failed()) return nullptr;
    auto* data = Engine::AssetObject::Create<TrophyRoadData>();
    data->sectionsDatas = std::move(sections);
    data->fillSectionID = fill;
    return data;
}

bool TrophyRoadData::CheckIfRewardIsUnlocked(std::int32_t idSection) const {
    const std::shared_ptr<UserData::RewardMap> claims = UserData::TrophyRoadRewardUnlocked();
    // An id stored as false and an id never stored give the same answer.
    return claims && Utils::GetValue(*claims, idSection, false);
}

void TrophyRoadData::UnlockReward(std::int32_t idSection) const {
    const std::shared_ptr<UserData::RewardMap> claims = UserData::TrophyRoadRewardUnlocked();
    if (!claims) {
        Framework::Log::ErrorCategory(LogId, "UnlockReward: no profile to record section {0} in", idSection);
        return;
    }
    // Neither the trophy count nor an earlier claim is looked at here, so that is for the caller
    // to test beforehand. Setting the same id again leaves it true.
    claims->Set(idSection, true);
}

void TrophyRoadData::FillSectionID() {
    std::vector<std::int32_t> thresholds;
    for (std::size_t i = 0; i < sectionsDatas.size(); ++i) {
        // Claims are keyed by this id, so after sections are reordered an existing claim belongs
        // to whichever section now has that position. Trophy values 0, 50, 120 get ids 0, 1, 2 and
        // become the thresholds, so 51 trophies are league 1.
        sectionsDatas[i].idSection = static_cast<std::int32_t>(i);
        thresholds.push_back(sectionsDatas[i].valueUnlocked);
    }
    // The ids are already written at this point; without the trophies asset only the thresholds
    // stay as they were. A road with no sections empties the table, and the league lookups then
    // return 0.
    if (TrophiesData* trophies = TrophiesData::Instance()) trophies->trophiesByLeagues = std::move(thresholds);
    // The editor's changed marks: there is no editor here.
}

void TrophyRoadData::OnValidate() {
    // The flag stays set after the run, so each further call renumbers again, with the same result
    // while the sections are unchanged.
    if (fillSectionID) FillSectionID();
}

void TrophyRoadData::Reflect(Framework::TypeBuilder<TrophyRoadData>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("Game", "TrophyRoadData")
        .Field("sectionsDatas", &TrophyRoadData::sectionsDatas)
        .Field("fillSectionID", &TrophyRoadData::fillSectionID)
        .Attribute(Annotation<ButtonAttribute>("FillSectionID", false));
}

}  // namespace Game

CELLBLOCK_INSTANTIATE_TYPE(::Game::SectionsData)
