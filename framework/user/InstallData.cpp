/*
 * Registers the install record with the type system as eight optional text properties. Two small
 * factories build the accessors: the getter reports an absent key as no value, and the setter goes
 * through the class's own named setters.
 */
#include "framework/user/InstallData.h"

#include <optional>

namespace Framework::User {

namespace {

// The file form of a text property: none (left out) while its key is absent.
auto InstallTextGetter(const char* key) {
    // The lambda keeps only the pointer, so the key has to outlive the registration; the literals
    // passed in Reflect do.
    return [key](InstallData& install) -> std::optional<std::string> {
        if (!install.HasText(key)) return std::nullopt;
        return install.GetProperty(key).As<std::string>();
    };
}
auto InstallTextSetter(void (InstallData::*set)(const std::string&)) {
    // An absent value goes on as an empty text, because the named setters take a plain string and
    // cannot express none.
    return [set](InstallData& install, std::optional<std::string> value) { (install.*set)(value.value_or("")); };
}

}  // namespace

void InstallData::Reflect(TypeBuilder<InstallData>& t) {
    t.Name("Framework.User", "InstallData").Base<Save::SaveData>().Constructor<>();
    // Each getter key must equal the key its setter writes in the header; a mismatch would still
    // compile, but the getter would look under a key that the setter never fills.
    t.Property("Network", InstallTextGetter("Network"), InstallTextSetter(&InstallData::SetNetwork))
        .Property("Campaign", InstallTextGetter("Campaign"), InstallTextSetter(&InstallData::SetCampaign))
        .Property("AdGroup", InstallTextGetter("AdGroup"), InstallTextSetter(&InstallData::SetAdGroup))
        .Property("Creative", InstallTextGetter("Creative"), InstallTextSetter(&InstallData::SetCreative))
        .Property("ReattributionNetwork", InstallTextGetter("ReattributionNetwork"), InstallTextSetter(&InstallData::SetReattributionNetwork))
        .Property("ReattributionCampaign", InstallTextGetter("ReattributionCampaign"), InstallTextSetter(&InstallData::SetReattributionCampaign))
        .Property("ReattributionAdGroup", InstallTextGetter("ReattributionAdGroup"), InstallTextSetter(&InstallData::SetReattributionAdGroup))
        .Property("ReattributionCreative", InstallTextGetter("ReattributionCreative"), InstallTextSetter(&InstallData::SetReattributionCreative));
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::InstallData)
