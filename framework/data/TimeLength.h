#pragma once
// A length of time in a unit. Both values live in the record's property store, under "Unit"
// and "Length" (absent: SECONDS and 0); the record asks for a save-object store.

#include <chrono>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/ProxyDataAttribute.h"
#include "framework/data/ProxyWrapper.h"
#include "framework/data/TimeData.h"
#include "framework/data/TimeUnit.h"

namespace Framework::Data {

class TimeLength : public ProxyWrapper {
public:
    TimeLength() : ProxyWrapper({}, {}) {}

    TimeUnit unit() const { return GetProperty<TimeUnit>("Unit"); }
    void set_unit(TimeUnit value) { SetProperty("Unit", value); }
    float length() const { return GetProperty<float>("Length"); }
    void set_length(float value) { SetProperty("Length", value); }

    // length times the unit's seconds, multiplied left to right in float; 0 for a unit
    // outside the enumeration.
    float GetTimeInSeconds() const;
    TimeData::TimeSpan ToTimeSpan() const;

    static void Reflect(TypeBuilder<TimeLength>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::TimeLength)
