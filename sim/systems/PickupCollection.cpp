#include "sim/systems/PickupCollection.h"

#include "sim/state/Frame.h"
#include "sim/systems/data/PickupData.h"

namespace Match {

void PickupCollection::OnCollect(Frame& f, const PickupData& data, Pickup* pickup, Actor* target) {
    (void)data;
    (void)target;
    pickup->DynamicBody.Enabled = false;
    f.DestroyPickup(pickup);
}

}  // namespace Match
