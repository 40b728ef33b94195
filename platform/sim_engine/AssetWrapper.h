#pragma once
// AssetWrapper<T, Base>: the template every holder of a simulation asset is made with.
//
//   class RoomDataAsset final : public Lockstep::AssetWrapper<Match::RoomData> {};
//   class AOEDataAsset final : public Lockstep::AssetWrapper<Match::AOEData, HitEffectorAsset> {
//       ... the client's own fields ...
//   };
//
// Settings is the simulation asset held (shared with the database that loaded it, or the
// holder's own). AssetObject hands it over. The reset step makes Settings with its class's
// defaults when there is none, and gives it a new random GUID when its GUID is empty; an
// existing Settings and GUID are kept. Base is AssetBase or an abstract holder base derived
// from it (the bot toolkit's decision and action bases, the game's effector and pickup
// bases). T may also be a plain record that stands inside another asset (no id, no GUID):
// AssetObject then hands over nothing and the reset step only makes the record.

#include <memory>
#include <type_traits>

#include "platform/sim/Asset.h"
#include "platform/sim_engine/AssetBase.h"

namespace Lockstep {

template <class T, class Base = AssetBase>
class AssetWrapper : public Base {
    static_assert(std::is_base_of_v<AssetBase, Base>, "a holder derives from AssetBase");

public:
    using SettingsType = T;

    std::shared_ptr<T> Settings;

    Asset* AssetObject() const override {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return Settings.get();
        } else {
            return nullptr;
        }
    }

    void Reset() override {
        if (!Settings) Settings = std::make_shared<T>();
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (Settings->Guid().empty()) Settings->SetGuid(AssetBase::NewGuid());
        }
    }
};

}  // namespace Lockstep
