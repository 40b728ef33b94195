#include "framework/user/InstallData.h"

#include <optional>

namespace Framework::User {

namespace {

// The file form of a text property: none (left out) while its key is absent.
auto TextGetter(const char* key) {
    return [key](InstallData& install) -> std::optional<std::string> {
        if (!install.HasText(key)) return std::nullopt;
        return install.GetProperty(key).As<std::string>();
    };
}
auto TextSetter(void (InstallData::*set)(const std::string&)) {
    return [set](InstallData& install, std::optional<std::string> value) { (install.*set)(value.value_or("")); };
}

}  // namespace

void InstallData::Reflect(TypeBuilder<InstallData>& t) {
    t.Name("Framework.User", "InstallData").Base<Save::SaveData>().Constructor<>();
    t.Property("Network", TextGetter("Network"), TextSetter(&InstallData::SetNetwork))
        .Property("Campaign", TextGetter("Campaign"), TextSetter(&InstallData::SetCampaign))
        .Property("AdGroup", TextGetter("AdGroup"), TextSetter(&InstallData::SetAdGroup))
        .Property("Creative", TextGetter("Creative"), TextSetter(&InstallData::SetCreative))
        .Property("ReattributionNetwork", TextGetter("ReattributionNetwork"), TextSetter(&InstallData::SetReattributionNetwork))
        .Property("ReattributionCampaign", TextGetter("ReattributionCampaign"), TextSetter(&InstallData::SetReattributionCampaign))
        .Property("ReattributionAdGroup", TextGetter("ReattributionAdGroup"), TextSetter(&InstallData::SetReattributionAdGroup))
        .Property("ReattributionCreative", TextGetter("ReattributionCreative"), TextSetter(&InstallData::SetReattributionCreative));
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::InstallData)
