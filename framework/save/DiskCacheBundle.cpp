#include "framework/save/DiskCacheBundle.h"

#include "platform/base/Exception.h"

namespace Framework::Save {

void DiskCacheBundle::PackToMessage(Varnok::Serialization::MessagePackWriter& writer,
                                    const Varnok::Serialization::PackingOptions& options) const {
    const auto entries = _registry.AsDict();
    writer.PackMapHeader(static_cast<std::uint32_t>(entries.Count()));
    for (const auto& [type, instance] : entries) {
        writer.PackString(type->FullName());
        instance->PackToMessage(writer, options);
    }
}

void DiskCacheBundle::UnpackFromMessage(Varnok::Serialization::MessagePackReader& reader) {
    const std::uint32_t n = reader.ReadMapLength();
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::optional<std::string> name = reader.ReadString();
        const KnownType* known = nullptr;
        for (const KnownType& each : _knownTypes)
            if (name && each.name == *name) known = &each;
        if (!known)
            throw Base::ArgumentException("The cache type " + (name ? "'" + *name + "'" : std::string("nil")) +
                                          " is not registered with this bundle; nothing is made for it");
        known->unpack(reader);
    }
}

}  // namespace Framework::Save
