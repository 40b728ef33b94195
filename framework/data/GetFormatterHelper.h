#pragma once
// The formatters of the protocol's own types, looked up by type: optional date-times and
// optional time spans from a table filled once on first use, and a new envelope formatter for
// every ServiceResponse type (and its optional form). Other types have none.

#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "framework/data/IMessagePackFormatter.h"
#include "framework/data/ServiceResponse.h"

namespace Framework::Online {

template <class T>
struct IsServiceResponse : std::false_type {};
template <class D>
struct IsServiceResponse<ServiceResponse<D>> : std::true_type {
    using Data = D;
};
template <class D>
struct IsServiceResponse<std::optional<ServiceResponse<D>>> : std::true_type {
    using Data = D;
};

// The envelope in the default chain: its data by the data type's own formatter.
template <class D>
struct ChainDataFormatter {
    static void Serialize(Varnok::Serialization::MessagePackWriter& w, const D& v) { FormatterOf<D>().Serialize(w, v); }
    static D Deserialize(Varnok::Serialization::MessagePackReader& r) { return FormatterOf<D>().Deserialize(r); }
};

// For ServiceResponse<D> itself (never none) a nil answer reads as an empty envelope.
template <class T>
class ServiceResponseMessagePackFormatter final : public IMessagePackFormatter<T> {
public:
    using Data = typename IsServiceResponse<T>::Data;
    using Envelope = ServiceResponseFormatter<Data, ChainDataFormatter<Data>>;
    void Serialize(Varnok::Serialization::MessagePackWriter& writer, const T& value) const override {
        if constexpr (std::is_same_v<T, ServiceResponse<Data>>)
            Envelope::Serialize(writer, std::optional<ServiceResponse<Data>>(value));
        else
            Envelope::Serialize(writer, value);
    }
    T Deserialize(Varnok::Serialization::MessagePackReader& reader) const override {
        if constexpr (std::is_same_v<T, ServiceResponse<Data>>) {
            std::optional<ServiceResponse<Data>> read = Envelope::Deserialize(reader);
            return read ? std::move(*read) : ServiceResponse<Data>{};
        } else {
            return Envelope::Deserialize(reader);
        }
    }
};

class GetFormatterHelper {
public:
    // The formatter of `type` in the table (optional date-time, optional time span), or none.
    static std::shared_ptr<const IMessagePackFormatterBase> GetFormatter(std::type_index type);

    // A formatter object for T: the table's, else a new envelope formatter for a
    // ServiceResponse type, else none.
    template <class T>
    static std::shared_ptr<const IMessagePackFormatterBase> GetFormatter() {
        if (std::shared_ptr<const IMessagePackFormatterBase> found = GetFormatter(std::type_index(typeid(T)))) return found;
        if constexpr (IsServiceResponse<T>::value) return std::make_shared<const ServiceResponseMessagePackFormatter<T>>();
        return nullptr;
    }
};

}  // namespace Framework::Online
