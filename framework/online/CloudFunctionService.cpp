/*
 * Links the call templates of CloudFunction.h to the registered service, whose own header includes
 * that one and so cannot be included there.
 */
#include "framework/online/CloudFunctionService.h"

#include "platform/base/Format.h"
#include "platform/engine/Debug.h"

namespace Framework::Online::Internal {

bool CloudFunctionServiceAvailable() { return CloudFunctionService::Available(); }

const MessagePackHelper* CloudFunctionCodec() {
    CloudFunctionService* service = CloudFunctionService::Instance();
    // CloudFunction::Run dereferences this pointer, so it asks for availability first.
    return service != nullptr ? &service->MessagePack() : nullptr;
}

void WarnUnknownResponseType(std::string_view contentType) {
    Engine::Debug::LogWarning(
        Base::FormatV("[Online] Don't know how to deserialize cloud function response: {0}", contentType));
}

}  // namespace Framework::Online::Internal
