#include "framework/data/MessagePackHelper.h"

namespace Framework::Online {

Varnok::Serialization::MessagePackWriter& MessagePackHelper::ScratchWriter() {
    thread_local Varnok::Serialization::MessagePackWriter writer;
    return writer;
}

}  // namespace Framework::Online
