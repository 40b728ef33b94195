/*
 * Builds a record's text form from its class name and ID, and describes the abstract record base
 * to the type model.
 */
#include "framework/data/GameData.h"

#include "platform/base/Demangle.h"

namespace Framework::Data {

GameData::~GameData() = default;

std::string GameData::ClassName() const {
    // typeid(*this) names the dynamic class, so a derived record reports its own name; a class the
    // registry lacks falls through to demangling.
    if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this))) return type->Name();
    std::string name = Base::DemangledName(typeid(*this));
    const std::size_t colon = name.rfind("::");
    // "A::B::SoundData" becomes "SoundData".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string GameData::ToString() const { return ClassName() + " - " + ID.value_or(""); }

}  // namespace Framework::Data

namespace Framework::Data {

void GameData::Reflect(TypeBuilder<GameData>& t) {
    t.Name("Framework.Data", "GameData").Base<ProxyWrapper>().Abstract().Field("ID", &GameData::ID);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::GameData)
