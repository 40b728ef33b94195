#include "framework/data/ProxyDataFactory.h"

#include <mutex>

#include "core/util/AssemblyHelper.h"
#include "core/util/Registration.h"
#include "framework/data/ProxyDataAttribute.h"
#include "framework/data/ProxyDataTemplateAttribute.h"
#include "platform/base/Format.h"

namespace Framework::Data {

struct ProxyDataFactory::State {
    std::unordered_map<ProxyDataType, const TypeInfo*> proxyById;
    std::unordered_map<const TypeInfo*, const TypeInfo*> proxyByType;
    std::mutex lock;

    // Maps every store class of the registered modules to the kind it implements.
    void SearchTemplates() {
        const TypeInfo* attribute = TypeOf<ProxyDataTemplateAttribute>();
        for (const TypeInfo* type : AssemblyHelper::GetTypeByAttribute(attribute)) {
            for (const Any& a : type->GetCustomAttributes(attribute, true)) {
                auto kind = a.AsShared<ProxyDataTemplateAttribute>()->ProxyType;
                if (proxyById.contains(kind))
                    throw Base::ArgumentException("An item with the same key has already been added.");
                proxyById.emplace(kind, type);
            }
        }
    }
};

ProxyDataFactory::State& ProxyDataFactory::Get() {
    static State* state = [] {
        auto* s = new State();  // lives to the end of the process
        s->SearchTemplates();
        return s;
    }();
    return *state;
}

const std::unordered_map<ProxyDataType, const TypeInfo*>& ProxyDataFactory::ProxyById() { return Get().proxyById; }
const std::unordered_map<const TypeInfo*, const TypeInfo*>& ProxyDataFactory::ProxyByType() {
    return Get().proxyByType;
}

std::shared_ptr<IProxyData> ProxyDataFactory::Create(const TypeInfo* type) { return Create(type, {}, {}); }

std::shared_ptr<IProxyData> ProxyDataFactory::Create(const TypeInfo* type,
                                                     std::span<const TypeInfo* const> parameterTypes) {
    return Create(type, parameterTypes, {});
}

std::shared_ptr<IProxyData> ProxyDataFactory::Create(const TypeInfo* type,
                                                     std::span<const TypeInfo* const> parameterTypes,
                                                     std::span<const Any> parameters) {
    State& s = Get();
    const TypeInfo* store = nullptr;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (auto it = s.proxyByType.find(type); it != s.proxyByType.end()) {
            store = it->second;
        } else {
            std::vector<Any> attributes = type->GetCustomAttributes(TypeOf<ProxyDataAttribute>(), false);
            if (attributes.empty()) return nullptr;
            const ProxyDataType kind = attributes.front().AsShared<ProxyDataAttribute>()->ProxyType;
            auto found = s.proxyById.find(kind);
            if (found == s.proxyById.end())
                throw Base::ArgumentException(
                    Base::FormatV("Failed to find proxy data with id {0}", Any::EnumValue(TypeOf<ProxyDataType>(),
                                                                                         static_cast<int>(kind))
                                                                              .ToString()));
            store = found->second;
            s.proxyByType.emplace(type, store);
        }
    }
    const ConstructorInfo* ctor = store->GetConstructor(parameterTypes);
    if (!ctor) throw Base::InvalidOperationException(Base::FormatV("Failed to find a ctor for proxy data {0}", store->FullName()));
    Any made = ctor->Invoke(parameters);
    if (!made.HasValue()) return nullptr;
    return made.AsShared<IProxyData>();
}

}  // namespace Framework::Data
