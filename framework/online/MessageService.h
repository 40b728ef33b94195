#pragma once
// The message channel's service: it only registers itself as the one of its kind when it
// wakes; messages are Message<T> records (Message.h).

#include "framework/online/ServiceComponent.h"

namespace Framework::Online {

class MessageService : public ServiceComponent<MessageService> {};

}  // namespace Framework::Online
