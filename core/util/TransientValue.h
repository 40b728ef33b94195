#pragma once
// The entry of a SimpleCache: a value with its own expiry instant (UTC). It has expired once
// the clock has passed the instant; at the instant itself it is still alive.

#include <cstdint>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"

namespace Varnok::Cache {

template <class T>
class TransientValue {
public:
    // Lifetime in seconds from now (0: expires as soon as the clock moves on; negative:
    // expired already).
    TransientValue(T value, std::int32_t expiration) { Set(std::move(value), expiration); }

    const T& Value() const { return _value; }
    const Base::DateTime& ExpirationTime() const { return _expirationTime; }
    bool HasExpired() const { return _expirationTime < Base::Clock::UtcNow(); }

    void Set(T value, std::int32_t expiration) {
        _value = std::move(value);
        _expirationTime = Base::Clock::UtcNow().AddSeconds(expiration);
    }

private:
    T _value;
    Base::DateTime _expirationTime;
};

}  // namespace Varnok::Cache
