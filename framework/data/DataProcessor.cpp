/*
 * Turns the bytes of a game-data file into a list of records. The file's id selects the record
 * type through the broker, the serializer decodes the bytes as that type, and either a missing
 * type or a failed decode ends in an exception.
 */
#include "framework/data/DataProcessor.h"

#include "framework/assets/ProcessorHelper.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/proto/ProtoException.h"

namespace Framework::Data {

Any DataProcessor::Process(const std::string& id, const Any& source) {
    const TypeInfo* type = GameDataBroker::Instance()->GetSerializedTypeByFile(id);
    // Runs before the type check, so an exception from reading the source comes ahead of the one
    // for an unknown file.
    const std::vector<std::uint8_t> bytes = AssetManagement::ProcessorHelper::GetBytes(source);
    if (!type) throw Base::InvalidOperationException("No data manager is registered for the file " + id);
    std::string error;
    std::optional<Any> records = _serializer.Read(type, bytes, &error);
    if (!records) throw ProtoException(error);
    return *records;
}

void DataProcessor::Reflect(TypeBuilder<DataProcessor>& t) {
    t.Name("Framework.Data", "DataProcessor")
        .Implements<AssetManagement::IAssetProcessor>()
        .Constructor<>()
        .TypeAttribute(AssetManagement::FileExtensionAttribute::Make({".qrd", ".protoqrd"}));
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::DataProcessor)
