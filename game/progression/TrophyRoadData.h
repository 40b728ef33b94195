#pragma once
// The trophy road: a row of sections, each opened by a trophy count and holding one reward
// that the player claims once. A data asset loaded once from the engine's resource
// "TrophyRoadData" (data/client/TrophyRoadData.json). The claims are the profile's
// (UserData::TrophyRoadRewardUnlocked, saved with it), keyed by the section's id. Main
// thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/TypeInstance.h"
#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"

namespace Game {

// The kind of a section's reward; how each is granted is the trophy road window's.
enum class RewardType : std::int32_t {
    REGULAR_CHEST = 0,
    BIG_CHEST = 1,
    LEGENDARY_CHEST = 2,
    CHARACTER = 3,
    COINS = 4,
    TOKEN_DOUBLER = 5,
    CHARACTER_TOKENS = 6,
};

// The reward types by name, as the data file and the type registry write them.
inline constexpr std::array<std::pair<std::string_view, RewardType>, 7> RewardTypeNames{{
    {"REGULAR_CHEST", RewardType::REGULAR_CHEST},
    {"BIG_CHEST", RewardType::BIG_CHEST},
    {"LEGENDARY_CHEST", RewardType::LEGENDARY_CHEST},
    {"CHARACTER", RewardType::CHARACTER},
    {"COINS", RewardType::COINS},
    {"TOKEN_DOUBLER", RewardType::TOKEN_DOUBLER},
    {"CHARACTER_TOKENS", RewardType::CHARACTER_TOKENS},
}};

// One section of the road.
struct SectionsData {
    // Its position in the road (written by the editor tool): the key of its claim.
    std::int32_t idSection = 0;
    // Trophies needed to open it (compared with the profile's MaxTrophies).
    std::int32_t valueUnlocked = 0;
    RewardType rewardType = RewardType::REGULAR_CHEST;
    // The character of a CHARACTER reward.
    std::optional<std::string> rewardKey;
    // Coins of a COINS reward, tokens of a CHARACTER_TOKENS reward.
    std::int32_t rewardNumber = 0;

    static void Reflect(Framework::TypeBuilder<SectionsData>& t);
};

class TrophyRoadData final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "TrophyRoadData";
    static constexpr const char* LogId = "TrophyRoadData";

    std::vector<SectionsData> sectionsDatas;
    // Editor switch of the tool.
    bool fillSectionID = false;

    // The asset under "TrophyRoadData", loaded on first use; null, logged, without it.
    static TrophyRoadData* Instance();
    // Reads the asset of a client data file (ClientData's reader of "TrophyRoadData"); the
    // reward type is written by name ("CHARACTER").
    static TrophyRoadData* Read(const nlohmann::json& root, ClientJsonReader& reader);

    // Whether the section's reward was claimed: the profile's value for the id, false when
    // the id is absent (or there is no profile).
    bool CheckIfRewardIsUnlocked(std::int32_t idSection) const;
    // Records the claim in the profile; without a profile nothing is recorded (logged).
    void UnlockReward(std::int32_t idSection) const;

    // The editor tool: every section's id becomes its position, and the league thresholds of
    // the trophies data become the sections' trophy values in order (so league L begins above
    // the trophies of section L); then both assets are marked changed for the editor.
    void FillSectionID();
    // The editor's step after an edit: runs the tool while fillSectionID is set.
    void OnValidate();

    // The editor's view: fillSectionID as the button of FillSectionID.
    static void Reflect(Framework::TypeBuilder<TrophyRoadData>& t);
};

}  // namespace Game

template <>
struct Framework::TypeDescription<::Game::RewardType> {
    static void Describe(TypeBuilder<::Game::RewardType>& t) {
        t.Name("Game", "RewardType");
        for (const auto& [name, value] : ::Game::RewardTypeNames) t.Value(std::string(name), value);
    }
};

CELLBLOCK_EXTERN_TYPE(::Game::SectionsData)
