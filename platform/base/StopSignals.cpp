/*
 * Blocks SIGINT and SIGTERM in the constructing thread, so that either stays pending until Wait
 * takes it with sigwait.
 */
#include "platform/base/StopSignals.h"

#include <pthread.h>

namespace Base {

StopSignals::StopSignals() {
    sigemptyset(&_set);
    sigaddset(&_set, SIGINT);
    sigaddset(&_set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &_set, &_previous);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &_previous, nullptr); }

int StopSignals::Wait() {
    int signal = 0;
    sigwait(&_set, &signal);
    return signal;
}

}  // namespace Base
