#pragma once
// The install attribution of this copy of the game: where the install came from (network,
// campaign, ad group, creative) and where a later re-attribution came from. Written by the
// attribution answers; a nested save object of the user record. Each bag key is the
// property's name.

#include <string>

#include "framework/data/TypeInstance.h"
#include "framework/save/SaveData.h"

namespace Framework::User {

class InstallData : public Save::SaveData {
public:
    InstallData() = default;

    std::string Network() { return Text("Network"); }
    void SetNetwork(const std::string& v) { SetProperty("Network", v); }
    std::string Campaign() { return Text("Campaign"); }
    void SetCampaign(const std::string& v) { SetProperty("Campaign", v); }
    std::string AdGroup() { return Text("AdGroup"); }
    void SetAdGroup(const std::string& v) { SetProperty("AdGroup", v); }
    std::string Creative() { return Text("Creative"); }
    void SetCreative(const std::string& v) { SetProperty("Creative", v); }
    std::string ReattributionNetwork() { return Text("ReattributionNetwork"); }
    void SetReattributionNetwork(const std::string& v) { SetProperty("ReattributionNetwork", v); }
    std::string ReattributionCampaign() { return Text("ReattributionCampaign"); }
    void SetReattributionCampaign(const std::string& v) { SetProperty("ReattributionCampaign", v); }
    std::string ReattributionAdGroup() { return Text("ReattributionAdGroup"); }
    void SetReattributionAdGroup(const std::string& v) { SetProperty("ReattributionAdGroup", v); }
    std::string ReattributionCreative() { return Text("ReattributionCreative"); }
    void SetReattributionCreative(const std::string& v) { SetProperty("ReattributionCreative", v); }

    // Whether the key holds a text (an unset network is told apart from an empty one).
    bool HasText(const std::string& key) { return HasProperty(key); }

    static void Reflect(TypeBuilder<InstallData>& t);

private:
    std::string Text(const std::string& key) { return GetProperty<std::string>(key); }
};

}  // namespace Framework::User

CELLBLOCK_EXTERN_TYPE(::Framework::User::InstallData)
