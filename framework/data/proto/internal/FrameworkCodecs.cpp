// The readers and writers of the records of this library, one pair per message, in the
// order of their field tables, and their keys in the type model's table.
#include "framework/data/ABTestingData.h"
#include "framework/data/AchievementData.h"
#include "framework/data/ByteData.h"
#include "framework/data/Color3Data.h"
#include "framework/data/Color4BData.h"
#include "framework/data/Color4Data.h"
#include "framework/data/DecayData.h"
#include "framework/data/FloatData.h"
#include "framework/data/FloatInterval.h"
#include "framework/data/GameDataReference.h"
#include "framework/data/InAppBundleData.h"
#include "framework/data/IntData.h"
#include "framework/data/IntInterval.h"
#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "framework/data/PackageType.h"
#include "framework/data/QuaternionData.h"
#include "framework/data/SampleData.h"
#include "framework/data/ScriptData.h"
#include "framework/data/SoundData.h"
#include "framework/data/SpineSwitchableData.h"
#include "framework/data/SpineSwitchablePresetData.h"
#include "framework/data/StringData.h"
#include "framework/data/TimeData.h"
#include "framework/data/TimeLength.h"
#include "framework/data/TimeUnit.h"
#include "framework/data/Vector2Data.h"
#include "framework/data/Vector3Data.h"
#include "framework/data/game/Color4BData.h"
#include "framework/data/proto/ProtoFields.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace Framework::Data {

namespace {

using namespace ProtoFields;
using S = ProtobufSerializer;

// Reads the fields of one message: `field(number)` answers whether it took the field;
// fields it does not take are skipped.
template <class F>
void ReadFields(ProtoReader& r, F&& field) {
    // A field number of 0 ends the current message or the stream. The callback must read the value
    // exactly when it answers true: answering false after reading would make SkipField act on a
    // value already taken, and answering true without reading would leave a value in front of the
    // next header.
    while (int number = r.ReadFieldHeader())
        if (!field(number)) r.SkipField();
}

// ---- Value types ------------------------------------------------------------------------------

void WriteIntInterval(const IntInterval& v, ProtoWriter& w) {
    WriteInt32(w, 1, v.min);
    WriteInt32(w, 2, v.max);
}
// Fields that the message lacks keep the value already in v, and a repeated field overwrites the
// earlier one. With v at 3 to 8, a message holding just field 2 = 10 leaves 3 to 10. The other
// readers of plain numbers and strings here behave the same way.
void ReadIntInterval(IntInterval& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.min = r.ReadInt32(); return true;
            case 2: v.max = r.ReadInt32(); return true;
        }
        return false;
    });
}
void WriteFloatInterval(const FloatInterval& v, ProtoWriter& w) {
    WriteSingle(w, 1, v.min);
    WriteSingle(w, 2, v.max);
}
void ReadFloatInterval(FloatInterval& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.min = r.ReadSingle(); return true;
            case 2: v.max = r.ReadSingle(); return true;
        }
        return false;
    });
}
void WriteDecayData(const DecayData& v, ProtoWriter& w) {
    // The position in this array plus one is the field number, so its order is part of the file
    // format and must match the pointer array in ReadDecayData.
    const float d[6] = {v.d0, v.d1, v.d2, v.d3, v.d4, v.d5};
    for (int i = 0; i < 6; ++i) WriteSingle(w, i + 1, d[i]);
}
void ReadDecayData(DecayData& v, ProtoReader& r) {
    float* d[6] = {&v.d0, &v.d1, &v.d2, &v.d3, &v.d4, &v.d5};
    ReadFields(r, [&](int f) {
        // Checked before the array is indexed: field 6 stores into d[5], while 7 answers false and
        // is skipped.
        if (f < 1 || f > 6) return false;
        *d[f - 1] = r.ReadSingle();
        return true;
    });
}
// Shared by two colour types, the value type Game::Color4BData (key 25) and the record Color4BData
// (key 42), so a change here changes the messages of both. Each channel is a varint of its own:
// 127 takes one byte after its header, 200 takes two.
template <class C>
void WriteFourBytes(const C& v, ProtoWriter& w) {
    WriteByte(w, 1, v.r);
    WriteByte(w, 2, v.g);
    WriteByte(w, 3, v.b);
    WriteByte(w, 4, v.a);
}
template <class C>
void ReadFourBytes(C& v, ProtoReader& r) {
    std::uint8_t* c[4] = {&v.r, &v.g, &v.b, &v.a};
    ReadFields(r, [&](int f) {
        if (f < 1 || f > 4) return false;
        *c[f - 1] = r.ReadByte();
        return true;
    });
}

// The entry of a map of string to string.
using StringPair = std::pair<std::optional<std::string>, std::optional<std::string>>;

// ---- Records with a key of their own ----------------------------------------------------------

void WriteABTestingValue(const ABTestingValue& v, ProtoWriter& w) {
    // randomGroup is a plain member, not an optional one, so its sub-message is written even for
    // an interval of 0 to 0.
    WriteMessage(w, 1, [&] { WriteIntInterval(v.randomGroup, w); });
    WriteSingle(w, 2, v.numericValue);
    WriteString(w, 3, v.stringValue);
    WriteBoolean(w, 4, v.isControlGroup);
}
void ReadABTestingValue(ABTestingValue& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            // The inner ReadFields ends with the sub-message, not with the outer record. A second
            // field 1 merges into the interval held: 5 to 9 followed by a message with only max =
            // 20 gives 5 to 20.
            case 1: ReadMessage(r, [&] { ReadIntInterval(v.randomGroup, r); }); return true;
            case 2: v.numericValue = r.ReadSingle(); return true;
            case 3: v.stringValue = r.ReadString(); return true;
            case 4: v.isControlGroup = r.ReadBoolean(); return true;
        }
        return false;
    });
}

void WriteTimeData(const TimeData& v, ProtoWriter& w) {
    WriteEnum(w, 1, v.Config);
    WriteInt32(w, 2, v.Year);
    WriteInt32(w, 3, v.Month);
    WriteInt32(w, 4, v.Day);
    WriteInt32(w, 5, v.Hour);
    WriteInt32(w, 6, v.Minute);
    WriteInt32(w, 7, v.Second);
    WriteBoolean(w, 8, v.convertToUTC);
}
void ReadTimeData(TimeData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.Config = ReadEnum<TimeData::TimeType>(r); return true;
            case 2: v.Year = r.ReadInt32(); return true;
            case 3: v.Month = r.ReadInt32(); return true;
            case 4: v.Day = r.ReadInt32(); return true;
            case 5: v.Hour = r.ReadInt32(); return true;
            case 6: v.Minute = r.ReadInt32(); return true;
            case 7: v.Second = r.ReadInt32(); return true;
            case 8: v.convertToUTC = r.ReadBoolean(); return true;
        }
        return false;
    });
}

void WriteByteData(const ByteData& v, ProtoWriter& w) {
    WriteString(w, 1, v.Id);
    WriteBytes(w, 2, v.Buffer);
}
void ReadByteData(ByteData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.Id = r.ReadString(); return true;
            case 2:
                // Made even when the field has no bytes, so an empty array stays distinct from an
                // absent one. Repeated fields join up: 3 bytes and then 4 give 7, and reading into
                // a record that already holds bytes adds to them.
                if (!v.Buffer) v.Buffer.emplace();
                r.AppendBytes(*v.Buffer);
                return true;
        }
        return false;
    });
}

void WriteInAppBundleData(const InAppBundleData& v, ProtoWriter& w) {
    WriteString(w, 1, v.iOSBundleID);
    WriteString(w, 2, v.AndroidBundleID);
    WriteBoolean(w, 3, v.IsActive);
    WriteBoolean(w, 4, v.IsSubscription);
}
void ReadInAppBundleData(InAppBundleData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.iOSBundleID = r.ReadString(); return true;
            case 2: v.AndroidBundleID = r.ReadString(); return true;
            case 3: v.IsActive = r.ReadBoolean(); return true;
            case 4: v.IsSubscription = r.ReadBoolean(); return true;
        }
        return false;
    });
}

void WriteSpineSwitchableData(const SpineSwitchableData& v, ProtoWriter& w) {
    WriteString(w, 1, v.switchableSlot);
    WriteString(w, 2, v.switchableRegion);
    WriteString(w, 3, v.switchableAnimation);
    WriteString(w, 4, v.plamod);
    WriteString(w, 5, v.targetBone);
    WriteSingle(w, 6, v.rescaleBy);
}
void ReadSpineSwitchableData(SpineSwitchableData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.switchableSlot = r.ReadString(); return true;
            case 2: v.switchableRegion = r.ReadString(); return true;
            case 3: v.switchableAnimation = r.ReadString(); return true;
            case 4: v.plamod = r.ReadString(); return true;
            case 5: v.targetBone = r.ReadString(); return true;
            case 6: v.rescaleBy = r.ReadSingle(); return true;
        }
        return false;
    });
}

// A repeated record field: every element a new record read from its own sub-message,
// appended to the list held (made when absent).
template <class R, void (*Read)(R&, ProtoReader&)>
void ReadElement(std::optional<std::vector<std::shared_ptr<R>>>& list, ProtoReader& r) {
    if (!list) list.emplace();
    auto element = S::Make<R>();
    ReadMessage(r, [&] { Read(*element, r); });
    // Added only once its message has been read whole, so an exception leaves no half-filled
    // element in the list.
    list->push_back(std::move(element));
}
// Elements become sub-messages of their own under the same field number. An absent list and an
// empty one both write nothing, so an empty list comes back as absent.
template <class R, void (*Write)(const R&, ProtoWriter&)>
void WriteElements(const std::optional<std::vector<std::shared_ptr<R>>>& list, int field, ProtoWriter& w) {
    if (!list) return;
    for (const auto& element : *list) {
        // A repeated field cannot express a null element, and leaving it out would shift the later
        // ones. Elements before it are already in the writer by then; ProtobufSerializer::Write
        // discards that writer when it catches the exception.
        if (!element) throw ProtoException("A list element is null");
        WriteMessage(w, field, [&] { Write(*element, w); });
    }
}

void WriteSpineSwitchablePresetData(const SpineSwitchablePresetData& v, ProtoWriter& w) {
    WriteElements<SpineSwitchableData, WriteSpineSwitchableData>(v.switchableList, 1, w);
}
void ReadSpineSwitchablePresetData(SpineSwitchablePresetData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        if (f != 1) return false;
        ReadElement<SpineSwitchableData, ReadSpineSwitchableData>(v.switchableList, r);
        return true;
    });
}

void WriteStringData(const StringData& v, ProtoWriter& w) { WriteString(w, 1, v.Content); }
void ReadStringData(StringData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        if (f != 1) return false;
        v.Content = r.ReadString();
        return true;
    });
}
// Value 0 gives the bytes 08 00. A negative value is sign-extended to 64 bits, so -1 takes eleven
// bytes: the header and ten bytes of varint.
void WriteIntData(const IntData& v, ProtoWriter& w) { WriteInt32(w, 1, v.value); }
void ReadIntData(IntData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        if (f != 1) return false;
        v.value = r.ReadInt32();
        return true;
    });
}
void WriteFloatData(const FloatData& v, ProtoWriter& w) { WriteSingle(w, 1, v.value); }
void ReadFloatData(FloatData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        if (f != 1) return false;
        v.value = r.ReadSingle();
        return true;
    });
}

// Records of 2 to 4 floats or integers, fields 1 to n.
template <class R, class T, T R::*... Fields>
struct Numbers {
    // Expands to one write per member in the order of the template arguments; the comma fold runs
    // left to right, so field counts 1, 2, 3 in step. Both branches of the conditional are
    // compiled for either T, which the casts allow, but just one runs, so field++ happens once per
    // member.
    static void Write(const R& v, ProtoWriter& w) {
        int field = 1;
        ((std::is_same_v<T, float> ? WriteSingle(w, field++, static_cast<float>(v.*Fields))
                                   : WriteInt32(w, field++, static_cast<std::int32_t>(v.*Fields))),
         ...);
    }
    static void Read(R& v, ProtoReader& r) {
        // The same template arguments give the field order here: for QuaternionData, field 4 picks
        // fields[3], which is W. Reordering the arguments of a codec therefore changes its file
        // format.
        T R::*fields[] = {Fields...};
        ReadFields(r, [&](int f) {
            if (f < 1 || f > static_cast<int>(sizeof...(Fields))) return false;
            if constexpr (std::is_same_v<T, float>) {
                v.*fields[f - 1] = r.ReadSingle();
            } else {
                v.*fields[f - 1] = r.ReadInt32();
            }
            return true;
        });
    }
};
using Vector2Codec = Numbers<Vector2Data, float, &Vector2Data::X, &Vector2Data::Y>;
using QuaternionCodec = Numbers<QuaternionData, float, &QuaternionData::X, &QuaternionData::Y, &QuaternionData::Z, &QuaternionData::W>;
using Vector3Codec = Numbers<Vector3Data, float, &Vector3Data::X, &Vector3Data::Y, &Vector3Data::Z>;
using Color3Codec = Numbers<Color3Data, std::int32_t, &Color3Data::R, &Color3Data::G, &Color3Data::B>;
using Color4Codec = Numbers<Color4Data, std::int32_t, &Color4Data::R, &Color4Data::G, &Color4Data::B, &Color4Data::A>;

void WriteTimeLength(const TimeLength& v, ProtoWriter& w) {
    WriteEnum(w, 1, v.unit());
    WriteSingle(w, 2, v.length());
}
void ReadTimeLength(TimeLength& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.set_unit(ReadEnum<TimeUnit>(r)); return true;
            case 2: v.set_length(r.ReadSingle()); return true;
        }
        return false;
    });
}

// ---- Records derived from GameData (the content of their sub-type field) ------------------------

void WriteSampleData(const SampleData& v, ProtoWriter& w) {
    // Numbers start at 2 here. The ID is not part of this content: WriteGameData puts it in field
    // 1 of the surrounding message, after this content under field 100.
    WriteString(w, 2, v.Name);
    WriteString(w, 3, v.Path);
    // A null date is left out whole, which differs from a date of zeros: that one is written with
    // all eight fields.
    if (v.ExpirationDate) WriteMessage(w, 4, [&] { WriteTimeData(*v.ExpirationDate, w); });
}
void ReadSampleData(SampleData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 2: v.Name = r.ReadString(); return true;
            case 3: v.Path = r.ReadString(); return true;
            case 4:
                // A date already held is filled in place, so other holders of the same shared_ptr
                // see the change, and parts that the message lacks keep their values.
                if (!v.ExpirationDate) v.ExpirationDate = std::make_shared<TimeData>();
                ReadMessage(r, [&] { ReadTimeData(*v.ExpirationDate, r); });
                return true;
        }
        return false;
    });
}

// Field 1 here does not clash with the ID in field 1 of GameData, because this content is a
// sub-message with numbers of its own.
void WriteABTestingData(const ABTestingData& v, ProtoWriter& w) {
    WriteElements<ABTestingValue, WriteABTestingValue>(v.values, 1, w);
    WriteInt32(w, 2, v.randomGroupLayer);
}
void ReadABTestingData(ABTestingData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: ReadElement<ABTestingValue, ReadABTestingValue>(v.values, r); return true;
            case 2: v.randomGroupLayer = r.ReadInt32(); return true;
        }
        return false;
    });
}

void WriteScriptData(const ScriptData& v, ProtoWriter& w) { WriteString(w, 2, v.Script); }
void ReadScriptData(ScriptData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        if (f != 2) return false;
        v.Script = r.ReadString();
        return true;
    });
}

void WriteAchievementData(const AchievementData& v, ProtoWriter& w) {
    WriteString(w, 1, v.AndroidD);
    WriteString(w, 2, v.GameCenterID);
    WriteString(w, 3, v.ConditionScript);
}
void ReadAchievementData(AchievementData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.AndroidD = r.ReadString(); return true;
            case 2: v.GameCenterID = r.ReadString(); return true;
            case 3: v.ConditionScript = r.ReadString(); return true;
        }
        return false;
    });
}

void WritePackageData(const PackageData& v, ProtoWriter& w) {
    WriteString(w, 1, v.Name);
    WriteInt32(w, 2, v.VersionMin);
    WriteInt32(w, 3, v.VersionMax);
}
void ReadPackageData(PackageData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.Name = r.ReadString(); return true;
            case 2: v.VersionMin = r.ReadInt32(); return true;
            case 3: v.VersionMax = r.ReadInt32(); return true;
        }
        return false;
    });
}

void WritePackageGroup(const PackageGroup& v, ProtoWriter& w) {
    WriteString(w, 1, v.Name);
    // Each package is a full GameData message, not bare PackageData content, so that its type and
    // ID are kept. Field 2 then holds field 700 with the name and versions, followed by field 1
    // with the ID.
    if (v.Packages) {
        for (const auto& p : *v.Packages) {
            if (!p) throw ProtoException("A list element is null");
            WriteMessage(w, 2, [&] { S::WriteGameData(*p, w); });
        }
    }
}
void ReadPackageGroup(PackageGroup& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.Name = r.ReadString(); return true;
            case 2: {
                if (!v.Packages) v.Packages.emplace();
                std::shared_ptr<GameData> element;
                // A new record each time, made from the sub-type field. ReadGameData throws rather
                // than answer null, so element can be dereferenced below.
                ReadMessage(r, [&] { element = S::ReadGameData(nullptr, r); });
                // The sub-type field decides what was built, and it may name a record that is not
                // a PackageData. That fails the whole read instead of dropping the element.
                auto package = std::dynamic_pointer_cast<PackageData>(element);
                if (!package) Framework::Internal::ThrowInvalidCast(TypeRegistry::Instance().Find(typeid(*element)), TypeOf<PackageData>());
                v.Packages->push_back(std::move(package));
                return true;
            }
        }
        return false;
    });
}

// All four strings may be absent, which gives an empty sub-message. WriteGameData still writes
// field 900 around it, since the reader learns the record type from that field.
void WriteSoundData(const SoundData& v, ProtoWriter& w) {
    WriteString(w, 1, v.WwiseName);
    WriteString(w, 2, v.SwitchGroup);
    WriteString(w, 3, v.Switch);
    WriteString(w, 4, v.SoundPath);
}
void ReadSoundData(SoundData& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.WwiseName = r.ReadString(); return true;
            case 2: v.SwitchGroup = r.ReadString(); return true;
            case 3: v.Switch = r.ReadString(); return true;
            case 4: v.SoundPath = r.ReadString(); return true;
        }
        return false;
    });
}

// ---- The abstract records ------------------------------------------------------------------

S::KeyEntry GameDataEntry() {
    using L = std::vector<std::shared_ptr<GameData>>;
    // Filled by hand because RecordKey does not fit: its writer refuses an instance whose exact
    // type is not R, and its reader makes an R itself, whereas here the sub-type field chooses
    // which derived record to make. mappedKey stays at -1, which RegisterKey turns into the
    // entry's own key, 26.
    S::KeyEntry e;
    e.type = TypeOf<GameData>();
    e.kind = S::KeyKind::Record;
    e.write = [](const Any& value, ProtoWriter& w) {
        if (!value.HasValue()) throw ProtoException("A null GameData cannot be written");
        // The result of TryGet is used unchecked because Serialize has already compared the
        // value's type with GameData; calls have to come through there.
        S::WriteGameData(*value.TryGet<GameData>(), w);
    };
    e.read = [](const Any& value, ProtoReader& r) -> Any {
        // The answer may be another record than the one passed in, when the message's sub-type
        // does not fit it, so callers must take the returned Any.
        return Any(S::ReadGameData(value.HasValue() ? value.AsShared<GameData>() : nullptr, r));
    };
    e.listType = TypeOf<L>();
    e.writeList = [](const Any& list, ProtoWriter& w) {
        const L* items = list.TryGet<L>();
        if (!items) throw Base::InvalidCastException();
        for (const auto& item : *items) {
            if (!item) throw ProtoException("A list element is null");
            WriteMessage(w, 1, [&] { S::WriteGameData(*item, w); });
        }
    };
    e.readList = [](ProtoReader& r) -> Any {
        auto list = std::make_shared<L>();
        while (int f = r.ReadFieldHeader()) {
            if (f != 1) {
                r.SkipField();
                continue;
            }
            ReadMessage(r, [&] { list->push_back(S::ReadGameData(nullptr, r)); });
        }
        return Any::Shared(list);
    };
    return e;
}

S::KeyEntry GameDataReferenceEntry() {
    // No list functions are set, so RegisterKey adds no list lookup for references, and a stream
    // that is a list of them is refused as having no serializer.
    S::KeyEntry e;
    e.type = TypeOf<GameDataReference<>>();
    e.kind = S::KeyKind::Record;
    e.write = [](const Any& value, ProtoWriter& w) {
        if (!value.HasValue()) throw ProtoException("A null GameDataReference cannot be written");
        WriteString(w, 1, value.TryGet<GameDataReference<>>()->RefID());
    };
    e.read = [](const Any& value, ProtoReader& r) -> Any {
        // A reference can be filled but not made. ProtobufSerializer::Read starts from an absent
        // value, so it answers nothing for this type; Deserialize works when given a reference.
        if (!value.HasValue()) throw ProtoException("No parameterless constructor found for GameDataReference");
        GameDataReference<>* reference = value.TryGet<GameDataReference<>>();
        ReadFields(r, [&](int f) {
            if (f != 1) return false;
            reference->SetRefID(r.ReadString());
            return true;
        });
        return value;
    };
    return e;
}

// ---- The map entry of a string key and a string value ----------------------------------------

void WriteStringPair(const StringPair& v, ProtoWriter& w) {
    // An unset key or value is left out, which stays distinct from an empty string, written with
    // length 0.
    WriteString(w, 1, v.first);
    WriteString(w, 2, v.second);
}
void ReadStringPair(StringPair& v, ProtoReader& r) {
    ReadFields(r, [&](int f) {
        switch (f) {
            case 1: v.first = r.ReadString(); return true;
            case 2: v.second = r.ReadString(); return true;
        }
        return false;
    });
}

}  // namespace

// Runs once: a second call throws at key 0, which is already filled. Keys only index the table and
// never go into the files, whereas the sub-type numbers are written and must not change. Those
// follow (key + 1) * 100, so key 4 has 500, and fields 400 and 600 stay free for keys 3 and 5.
// Keys 0 to 8 also set the order in which WriteGameData tries the types.
void ProtobufSerializer::RegisterFrameworkKeys() {
    RegisterKey(0, DerivedGameDataKey<SampleData, WriteSampleData, ReadSampleData>(100));
    RegisterKey(1, DerivedGameDataKey<ABTestingData, WriteABTestingData, ReadABTestingData>(200));
    RegisterKey(2, DerivedGameDataKey<ScriptData, WriteScriptData, ReadScriptData>(300));
    RegisterKey(4, DerivedGameDataKey<AchievementData, WriteAchievementData, ReadAchievementData>(500));
    RegisterKey(6, DerivedGameDataKey<PackageData, WritePackageData, ReadPackageData>(700));
    RegisterKey(7, DerivedGameDataKey<PackageGroup, WritePackageGroup, ReadPackageGroup>(800));
    RegisterKey(8, DerivedGameDataKey<SoundData, WriteSoundData, ReadSoundData>(900));
    RegisterKey(22, ValueKey<IntInterval, WriteIntInterval, ReadIntInterval>());
    RegisterKey(23, ValueKey<FloatInterval, WriteFloatInterval, ReadFloatInterval>());
    RegisterKey(24, ValueKey<DecayData, WriteDecayData, ReadDecayData>());
    RegisterKey(25, ValueKey<Game::Color4BData, WriteFourBytes<Game::Color4BData>, ReadFourBytes<Game::Color4BData>>());
    // Has to stay at ProtobufSerializer::gameDataKey, since DerivedGameDataKey maps its types
    // there. The derived entries above may come first because the mapping is only followed when
    // something is read or written.
    RegisterKey(26, GameDataEntry());
    RegisterKey(27, RecordKey<ABTestingValue, WriteABTestingValue, ReadABTestingValue>());
    RegisterKey(28, RecordKey<TimeData, WriteTimeData, ReadTimeData>());
    RegisterKey(29, RecordKey<ByteData, WriteByteData, ReadByteData>(true));
    RegisterKey(31, RecordKey<InAppBundleData, WriteInAppBundleData, ReadInAppBundleData>());
    RegisterKey(32, RecordKey<SpineSwitchableData, WriteSpineSwitchableData, ReadSpineSwitchableData>());
    RegisterKey(33, RecordKey<SpineSwitchablePresetData, WriteSpineSwitchablePresetData, ReadSpineSwitchablePresetData>());
    RegisterKey(34, RecordKey<StringData, WriteStringData, ReadStringData>());
    RegisterKey(35, RecordKey<IntData, WriteIntData, ReadIntData>());
    RegisterKey(36, RecordKey<FloatData, WriteFloatData, ReadFloatData>());
    RegisterKey(37, RecordKey<Vector2Data, Vector2Codec::Write, Vector2Codec::Read>());
    RegisterKey(38, RecordKey<QuaternionData, QuaternionCodec::Write, QuaternionCodec::Read>());
    RegisterKey(39, RecordKey<Vector3Data, Vector3Codec::Write, Vector3Codec::Read>());
    RegisterKey(40, RecordKey<Color3Data, Color3Codec::Write, Color3Codec::Read>());
    RegisterKey(41, RecordKey<Color4Data, Color4Codec::Write, Color4Codec::Read>());
    RegisterKey(42, RecordKey<Color4BData, WriteFourBytes<Color4BData>, ReadFourBytes<Color4BData>>());
    RegisterKey(43, RecordKey<TimeLength, WriteTimeLength, ReadTimeLength>());
    RegisterKey(46, GameDataReferenceEntry());
    RegisterKey(49, EnumKey<TimeData::TimeType>());
    RegisterKey(50, ValueKey<StringPair, WriteStringPair, ReadStringPair>());
    RegisterKey(51, EnumKey<TimeUnit>());
    RegisterKey(53, EnumKey<PackageType>());
}

}  // namespace Framework::Data
