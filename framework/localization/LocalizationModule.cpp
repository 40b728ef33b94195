/*
 * Converts the two localized-string records to and from protobuf fields and makes them known to
 * the type registry and the serializer. The write and read functions form pairs that must agree on
 * field numbers; RegisterLocalizationModule hands each pair to the serializer as template
 * arguments. The provider runs that registration before it asks for its own type.
 */
#include "framework/localization/LocalizationModule.h"

#include <array>
#include <mutex>

#include "framework/data/DataModule.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizedStringData.h"
#include "framework/localization/LocalizedStringDataOptimized.h"

namespace Framework::Localization {

namespace {

using namespace Data::ProtoFields;
using Data::ProtoReader;
using Data::ProtoWriter;

// The texts in field order 1 to 18.
using Text = std::optional<std::string> LocalizedStringData::*;
// The position is the stored format: index 0 is field 1 (EN) and index 17 is field 18 (NL). Moving
// an entry would make existing data read into the wrong language, so a new one belongs at the end.
constexpr std::array<Text, 18> texts = {
    &LocalizedStringData::EN, &LocalizedStringData::FR, &LocalizedStringData::DE, &LocalizedStringData::ES,
    &LocalizedStringData::BR, &LocalizedStringData::IT, &LocalizedStringData::KR, &LocalizedStringData::CN,
    &LocalizedStringData::JP, &LocalizedStringData::RU, &LocalizedStringData::GD, &LocalizedStringData::TH,
    &LocalizedStringData::VI, &LocalizedStringData::AR, &LocalizedStringData::IN, &LocalizedStringData::TR,
    &LocalizedStringData::TW, &LocalizedStringData::NL};

void WriteLocalizedStringData(const LocalizedStringData& v, ProtoWriter& w) {
    for (std::size_t i = 0; i < texts.size(); ++i) WriteString(w, static_cast<int>(i) + 1, v.*texts[i]);
}
void ReadLocalizedStringData(LocalizedStringData& v, ProtoReader& r) {
    // A header of 0 ends the loop. Fields may come in any order, and a repeated one overwrites the
    // earlier text.
    while (int field = r.ReadFieldHeader()) {
        if (field >= 1 && field <= static_cast<int>(texts.size())) {
            v.*texts[static_cast<std::size_t>(field - 1)] = r.ReadString();
        } else {
            // The unknown field's content has to be consumed, or the next header would be read
            // from the middle of it.
            r.SkipField();
        }
    }
}

// Field 1: one entry message per text (key 1, text 2, each when set).
void WriteLocalizedStringDataOptimized(const LocalizedStringDataOptimized& v, ProtoWriter& w) {
    // An unset map and an empty one both write nothing, so an empty map reads back as unset.
    if (!v.Values) return;
    for (const auto& [key, text] : *v.Values) {
        WriteMessage(w, 1, [&] {
            WriteString(w, 1, key);
            WriteString(w, 2, text);
        });
    }
}
void ReadLocalizedStringDataOptimized(LocalizedStringDataOptimized& v, ProtoReader& r) {
    while (int field = r.ReadFieldHeader()) {
        if (field != 1) {
            r.SkipField();
            continue;
        }
        // Fresh for each entry, so a missing field cannot take over the previous entry's value.
        std::optional<std::string> key, text;
        ReadMessage(r, [&] {
            while (int f = r.ReadFieldHeader()) {
                if (f == 1) {
                    key = r.ReadString();
                } else if (f == 2) {
                    text = r.ReadString();
                } else {
                    r.SkipField();
                }
            }
        });
        // Only the key is required. An entry without a text is kept with the text unset.
        if (!key) throw Data::ProtoException("A map entry without a key");
        if (!v.Values) v.Values.emplace();
        // A repeated key fails the whole read instead of replacing the earlier text.
        if (v.Values->ContainsKey(*key)) throw Data::ProtoException("An item with the same key has already been added. Key: " + *key);
        v.Values->Add(*key, text);
    }
}

}  // namespace

void RegisterLocalizationModule() {
    static std::once_flag once;
    // Callers on other threads wait until the registration is complete; if it throws, the next
    // call tries again.
    std::call_once(once, [] {
        Data::RegisterDataModule();
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<LocalizedStringData>(m);
        AddType<LocalizedStringDataOptimized>(m);
        using S = Data::ProtobufSerializer;
        S::RegisterKey(3, S::DerivedGameDataKey<LocalizedStringDataOptimized, WriteLocalizedStringDataOptimized,
                                                ReadLocalizedStringDataOptimized>(400));
        S::RegisterKey(5, S::DerivedGameDataKey<LocalizedStringData, WriteLocalizedStringData, ReadLocalizedStringData>(600));
    });
}

}  // namespace Framework::Localization
