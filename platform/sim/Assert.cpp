/*
 * Puts one prefixed text into both the error log and the exception it throws.
 */
#include "platform/sim/Assert.h"

#include <string>

#include "platform/sim/Log.h"

namespace Lockstep {

void AssertFail(std::string_view message) {
    std::string text = "Assertion failed: ";
    text.append(message);
    Log::Error(text);
    throw AssertionFailed(text);
}

}  // namespace Lockstep
