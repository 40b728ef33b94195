#pragma once
// The clocks of the expiring caches: entries expire in real time since the application
// started; their backups hold expiry moments as Unix seconds of the device clock, so that a
// later run can tell which entries are still alive.

namespace Framework::Internal {

class CacheClock {
public:
    // Real time since start, in seconds.
    static double Now();
    // A moment of this run as Unix seconds, and back.
    static double ToUnixSeconds(double runSeconds);
    static double FromUnixSeconds(double unixSeconds);
    // The device clock's now, in Unix seconds.
    static double UnixNow();
};

}  // namespace Framework::Internal
