#pragma once
// Gives the trusted clock the backend's server-time service (ServerTimeFetcher): its
// availability, its clock's expected server time and a one-off time request (default
// options, no retries) hosted by the fetcher. Part of the start-up module's registration.

namespace Framework {

void InstallTrustedClockServerTime();

}  // namespace Framework
