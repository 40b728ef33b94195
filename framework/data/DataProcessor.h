#pragma once
// Game-data files (".qrd", ".protoqrd"): decodes the file as the list of the record type of
// the data manager registered for its name (the broker's serialized type); the list is the
// loaded object, which the loader hands to that manager. A file whose name no manager
// serves, and a decoding failure, fail the load.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace Framework::Data {

class DataProcessor : public AssetManagement::IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<DataProcessor>& t);

private:
    ProtobufSerializer _serializer;
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::DataProcessor)
