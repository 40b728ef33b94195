#pragma once
// AssetBase: the engine side of a simulation asset. An engine asset object (so that it can be
// an engine resource, named and found like any other) that holds one asset of the simulation
// and hands it over through AssetObject. The engine-side database (EngineAssetDatabase) makes
// one for each asset it loads; code may also make them (Engine::AssetObject::Create) and run
// the editor's reset step on them. AssetWrapper.h is the template every holder is made with.
//
// Virtual operations, in this order: AssetObject, the load and the dispose notifications, the
// reset step.

#include <string>

#include "platform/engine/AssetObject.h"
#include "platform/sim/Asset.h"

namespace Lockstep {

class AssetBase : public Engine::AssetObject {
public:
    // The simulation asset held; null when none is (or when what is held is a plain record).
    virtual Asset* AssetObject() const = 0;
    // After the database has made the holders of every asset of its load.
    virtual void Loaded() {}
    // Before the database lets the holder go.
    virtual void Disposed() {}
    // The editor's step when the asset is created or reset.
    virtual void Reset() {}

    // A new random GUID (version 4) in lower-case text: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string NewGuid();

protected:
    AssetBase() = default;
};

}  // namespace Lockstep
