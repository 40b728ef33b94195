#pragma once
// One kind of chest: its price and the ranges its rewards are drawn from. A data asset read
// from a client data file of class "ChestsData" (data/client/Chests/, one file per kind);
// the first scene's ChestManager lists them.
//
// A drawn amount is an integer from the minimum up to the maximum exclusive. A single fixed
// reward of n is a record of its own with the range n to n + 1 and every other field at its
// default: coins with rewardsNumber 0, character tokens with rewardsNumber 1.
// chestModel, chestTimer and the crit fields are kept for the data but read by no code.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/data/TypeInstance.h"
#include "game/common/ClientJsonReader.h"
#include "game/progression/ChestType.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Game {

class ChestsData final : public Engine::AssetObject {
public:
    static constexpr const char* ClassName = "ChestsData";

    std::string chestName;
    ChestType chestType = ChestType::REGULAR;
    Engine::Handle<Engine::GameObject> chestModel;
    Engine::Handle<Engine::Texture2D> textureTop;
    Engine::Handle<Engine::Texture2D> textureBot;
    // Tokens paid to open it: small tokens for REGULAR, big tokens for BIG.
    std::int32_t chestPrice = 0;
    std::int32_t chestTimer = 0;
    // Reward steps of an opening: 2 or more gives the coin reveal and then rewardsNumber - 1
    // character-token cards; 1 one card; 0 the coin reveal only.
    std::int32_t rewardsNumber = 0;
    std::int32_t minSoftCurrency = 0;
    std::int32_t maxSoftCurrency = 0;
    std::int32_t critSoftCurrency = 0;
    float critSoftCurrencyChance = 0;
    std::int32_t minlevelUpTokens = 0;
    std::int32_t maxlevelUpTokens = 0;
    std::int32_t critLevelUpTokens = 0;
    float critlevelUpTokensChance = 0;

    // Reads the asset of a client data file (ClientData's reader of "ChestsData"); the model
    // and the pictures are engine objects named in the file, made when no resource has the name.
    static ChestsData* Read(const nlohmann::json& root, ClientJsonReader& reader);

    // The counts the menus read, so that a chest can be bound to a window as its data.
    static void Reflect(Framework::TypeBuilder<ChestsData>& t);
};

}  // namespace Game

CELLBLOCK_EXTERN_TYPE(::Game::ChestsData)
