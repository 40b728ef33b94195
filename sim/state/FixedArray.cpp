/*
 * Builds and throws the range error; index 22 of size 22 reports "outside 0..21".
 */
#include "sim/state/FixedArray.h"

namespace Match {

void ThrowFixedArrayIndex(const char* array, int32_t index, int32_t size) {
    throw Lockstep::IndexOutOfRange(std::string(array) + ": index " + std::to_string(index) + " is outside 0.." +
                                    std::to_string(size - 1));
}

}  // namespace Match
