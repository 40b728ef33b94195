#pragma once
// One entry of an expiring cache: the value and the moment after which it is purged, in
// seconds of real time since the application started (TempCache stores the lifetime plus the
// whole seconds elapsed, so an entry put at 12.9 s with a lifetime of 60 s is purged once the
// real time passes 72 s; moments restored from a backup may carry fractions).

namespace Framework {

template <class TValue>
class EvanescentValue {
public:
    double expirationSeconds = 0;
    TValue value{};
};

}  // namespace Framework
