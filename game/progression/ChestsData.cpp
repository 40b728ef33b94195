/*
 * Reads one chest kind from JSON into a new asset and registers the counts that menus can bind to.
 * Read fills the asset directly while the reader gathers errors, then either destroys it or
 * resolves the model and picture names into engine objects. The ranges are stored as given, with
 * no check that a minimum lies below its maximum.
 */
#include "game/progression/ChestsData.h"

#include <algorithm>
#include <optional>

#include "game/progression/internal/NamedObject.h"

namespace Game {

namespace {

// No name means REGULAR. The match is exact, so "BIG" is found while "big" fails the read; the
// REGULAR returned after a failure is only a filler, since Read then discards the asset.
ChestType ReadChestType(const nlohmann::json& root, ClientJsonReader& r) {
    const std::optional<std::string> name = r.Text(root, "chestType", "");
    if (!name) return ChestType::REGULAR;
    const auto found = std::find_if(ChestTypeNames.begin(), ChestTypeNames.end(), [&](const auto& n) { return n.first == *name; });
    if (found != ChestTypeNames.end()) return found->second;
    r.Fail("chestType", "unknown chest type '" + *name + "'");
    return ChestType::REGULAR;
}

}  // namespace

ChestsData* ChestsData::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "",
                   {"chestName", "chestType", "chestModel", "textureTop", "textureBot", "chestPrice", "chestTimer",
                    "rewardsNumber", "minSoftCurrency", "maxSoftCurrency", "critSoftCurrency", "critSoftCurrencyChance",
                    "minlevelUpTokens", "maxlevelUpTokens", "critLevelUpTokens", "critlevelUpTokensChance"});
    // The asset exists before the members are read, so the failure path below has to destroy it.
    auto* data = Engine::AssetObject::Create<ChestsData>();
    data->chestName = r.Text(root, "chestName", "").value_or("");
    data->chestType = ReadChestType(root, r);
    const std::optional<std::string> model = r.Text(root, "chestModel", "");
    const std::optional<std::string> top = r.Text(root, "textureTop", "");
    const std::optional<std::string> bottom = r.Text(root, "textureBot", "");
    data->chestPrice = r.Int(root, "chestPrice", "");
    data->chestTimer = r.Int(root, "chestTimer", "");
    data->rewardsNumber = r.Int(root, "rewardsNumber", "");
    data->minSoftCurrency = r.Int(root, "minSoftCurrency", "");
    data->maxSoftCurrency = r.Int(root, "maxSoftCurrency", "");
    data->critSoftCurrency = r.Int(root, "critSoftCurrency", "");
    data->critSoftCurrencyChance = r.Number(root, "critSoftCurrencyChance", "");
    data->minlevelUpTokens = r.Int(root, "minlevelUpTokens", "");
    data->maxlevelUpTokens = r.Int(root, "maxlevelUpTokens", "");
    data->critLevelUpTokens = r.Int(root, "critLevelUpTokens", "");
    data->critlevelUpTokensChance = r.Number(root, "critlevelUpTokensChance", "");
    if (r.Failed()) {
        Engine::AssetObject::DestroyImmediate(data);
        return nullptr;
    }
    // Resolved last because NamedObject may create engine objects, which a failed read should not
    // leave behind.
    data->chestModel = Internal::NamedObject<Engine::GameObject>(model, Engine::ObjectKind::GameObject);
    data->textureTop = Internal::NamedObject<Engine::Texture2D>(top, Engine::ObjectKind::Texture2D);
    data->textureBot = Internal::NamedObject<Engine::Texture2D>(bottom, Engine::ObjectKind::Texture2D);
    return data;
}

// Only the fields named here can be reached by a binding; chestType, the pictures, chestTimer and
// the crit values are not registered.
void ChestsData::Reflect(Framework::TypeBuilder<ChestsData>& t) {
    using C = ChestsData;
    t.Name("Game", "ChestsData").Field("chestName", &C::chestName).Field("chestPrice", &C::chestPrice);
    t.Field("rewardsNumber", &C::rewardsNumber).Field("minSoftCurrency", &C::minSoftCurrency);
    t.Field("maxSoftCurrency", &C::maxSoftCurrency).Field("minlevelUpTokens", &C::minlevelUpTokens);
    t.Field("maxlevelUpTokens", &C::maxlevelUpTokens);
}

}  // namespace Game

CELLBLOCK_INSTANTIATE_TYPE(::Game::ChestsData)
