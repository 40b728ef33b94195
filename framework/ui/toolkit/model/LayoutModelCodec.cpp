/*
 * Turns trees of layout records into nested messages and back, one class level per message.
 * Writing starts at a base level: WriteSubType picks the table row for the record's class and
 * nests that class's writer, then the level adds its own fields. Reading mirrors this in
 * ReadLevel, which passes the record down through each sub-type field and takes back the one the
 * lower level answers, while classes with nothing below them use WriteLeaf and ReadLeaf. Children
 * return to the element level, so the recursion follows the tree. RegisterKeys hands the same
 * functions to the serializer and must run before the keys are used.
 */
#include "framework/ui/toolkit/model/LayoutModelCodec.h"

#include <span>
#include <string>
#include <vector>

#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtoFields.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/model/internal/LayoutModelFields.h"
#include "platform/base/Demangle.h"

namespace Framework::QuorWin {

namespace {

using namespace Data::ProtoFields;
using Data::ProtoException;
using Data::ProtoReader;
using Data::ProtoWriter;
using S = Data::ProtobufSerializer;
using Codec = LayoutModelCodec;
using LayoutModelFields::ReadOwnField;
using LayoutModelFields::WriteOwnFields;

// ModelKey stores this number as the mapped key of each record class, and RegisterKeys registers
// the element message under it, so both uses must stay the same number.
constexpr int elementKey = 48;

// typeid sees through the base reference to the record's real class. A class missing from the
// registry still gets a readable name, in C++ form with colons instead of dots.
std::string ClassName(const QRWElementModel& record) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(record));
    return type ? type->FullName() : Base::Demangle(typeid(record).name());
}

[[noreturn]] void UnexpectedSubType(const QRWElementModel& record) {
    throw ProtoException("Unexpected sub-type: " + ClassName(record));
}

// ReadLevel ends here when the element level needs a record but no sub-type field has named a
// class yet, so the text points at the abstract class although the cause lies in the message's
// field order.
[[noreturn]] void CannotCreateElement() {
    throw ProtoException("No parameterless constructor found for " + TypeOf<QRWElementModel>()->FullName());
}

template <class R>
void RequireExactly(const R& record) {
    // A class derived from R would pass the dynamic_cast in the sub-type tables and then lose its
    // extra fields without notice; comparing exact types makes the write fail instead.
    if (typeid(record) != typeid(R)) UnexpectedSubType(record);
}

// ---- One level of the sub-type chain ----------------------------------------------------------

// A sub-type field of the level whose records derive from L: the class it names, its
// nested message's writer and reader.
template <class L>
struct SubType {
    int field;
    // True for classes further down as well: an edit text is an instance of the container table's
    // label row.
    bool (*isInstance)(const L& record);
    // Used only to replace a plain record; when there is no record yet, read makes one itself.
    std::shared_ptr<L> (*create)();
    void (*write)(const L& record, ProtoWriter& w);
    // Reads the nested message into the record (absent, or an instance of the class).
    std::shared_ptr<L> (*read)(std::shared_ptr<L> record, ProtoReader& r);
};

// Builds one table row for class R below L. The lambdas capture nothing, so they convert to the
// plain function pointers of SubType, and Write and Read are fixed at compile time. The
// static_cast in the writer holds only because WriteSubType asks isInstance first.
template <class L, class R, auto Write, auto Read>
constexpr SubType<L> Sub(int field) {
    return {field, [](const L& record) { return dynamic_cast<const R*>(&record) != nullptr; },
            []() -> std::shared_ptr<L> { return std::make_shared<R>(); },
            [](const L& record, ProtoWriter& w) { Write(static_cast<const R&>(record), w); },
            [](std::shared_ptr<L> record, ProtoReader& r) -> std::shared_ptr<L> {
                // A null record stays null through the cast, which tells Read to make its own. A
                // record of another class would also become null here and be lost, so ReadLevel
                // checks or converts it beforehand.
                return Read(std::dynamic_pointer_cast<R>(std::move(record)), r);
            }};
}

// Writes the sub-type field of the first class of `subTypes` the record is an instance of;
// a record of none of them must be exactly L when the level has records of its own.
template <class L>
void WriteSubType(const L& record, ProtoWriter& w, std::span<const SubType<L>> subTypes, bool levelIsConcrete) {
    for (const SubType<L>& sub : subTypes) {
        if (!sub.isInstance(record)) continue;
        // The sub-type goes out before the caller writes its own fields, so a reader knows the
        // class before the first of them; the element level cannot be read in another order.
        WriteMessage(w, sub.field, [&] { sub.write(record, w); });
        return;
    }
    // A plain label matches no row and passes, leaving its message without a sub-type field. At
    // the element level the flag is false, so a record that matches no row always fails.
    if (!levelIsConcrete || typeid(record) != typeid(L)) UnexpectedSubType(record);
}

// How a level with records of its own makes them: a plain record of L when one of the
// level's own fields (or an unknown one) arrives before its sub-type field, or when the
// message has none; and the plain record turned into a class below L by a late sub-type
// field, every field read so far moved across (the same record a write of the plain record
// read back into the new one would give, without the copy of its whole subtree).
template <class L>
struct PlainRecords {
    std::shared_ptr<L> (*make)();
    // Empties the source as it goes, so the plain record must be dropped afterwards.
    void (*carryOver)(L& from, L& into);
};

// Reads the message of one level. `plain` is absent for the abstract element level, where a
// field before the sub-type fails. `own(record, field)` reads one of the level's own fields
// and answers false for a field to skip.
template <class L, class Own>
std::shared_ptr<L> ReadLevel(std::shared_ptr<L> record, ProtoReader& r, std::span<const SubType<L>> subTypes,
                             const PlainRecords<L>* plain, Own&& own) {
    // Remembers the row already met. The same sub-type field may come twice, and its second
    // message is then read into the same record; a different one fails.
    const SubType<L>* seen = nullptr;
    // A header of 0 marks the end of the current message, as field numbers start at 1.
    while (int field = r.ReadFieldHeader()) {
        const SubType<L>* sub = nullptr;
        for (const SubType<L>& s : subTypes)
            if (s.field == field) sub = &s;
        if (sub) {
            if (seen && seen != sub)
                throw ProtoException("A " + TypeOf<L>()->Name() + " message names two sub-types: fields " +
                                     std::to_string(seen->field) + " and " + std::to_string(field));
            seen = sub;
            // For a container message with field 1 before field 300, the child first makes a plain
            // container. Field 300 then finds a record that is not a label but is exactly
            // QRWContainerModel, so a label is made and the child moves into it. A button passed
            // in and met by field 200 fails instead, as its class is already settled.
            if (record && !sub->isInstance(*record)) {
                // Only a plain record of this level turns into the class the field names.
                if (!plain || typeid(*record) != typeid(L))
                    throw ProtoException("A " + ClassName(*record) + " cannot be read from a message of another sub-type");
                std::shared_ptr<L> made = sub->create();
                // Must come before the nested read, which continues on the new record. The
                // caller's own pointer still refers to the emptied one, so only the answered
                // record counts.
                plain->carryOver(*record, *made);
                record = std::move(made);
            }
            // The answer has to be stored back, since the lower level may make the record or
            // replace it: field 301 inside field 300 turns a plain label into an edit text.
            ReadMessage(r, [&] { record = sub->read(std::move(record), r); });
            continue;
        }
        // An unknown field gets here too, so at the element level it fails when it comes first and
        // is skipped once the sub-type is known.
        if (!record) {
            if (!plain) CannotCreateElement();
            record = plain->make();
        }
        // The payload of a refused field must be consumed, or the next header would be read from
        // the middle of it.
        if (!own(*record, field)) r.SkipField();
    }
    // An empty container message gives a plain container with no children; an empty element
    // message fails.
    if (!record) {
        if (!plain) CannotCreateElement();
        record = plain->make();
    }
    return record;
}

// Takes part only for the container and the label, the two levels that can be instantiated and
// also have classes below them.
template <class L>
constexpr PlainRecords<L> plainRecords = {[]() -> std::shared_ptr<L> { return std::make_shared<L>(); },
                                          [](L& from, L& into) { LayoutModelFields::CarryOver(from, into); }};

// ---- The records without sub-types below them ------------------------------------------------

template <class R>
void WriteLeaf(const R& record, ProtoWriter& w) {
    // Checked before anything is written, so a refused record leaves none of its own fields in the
    // output.
    RequireExactly(record);
    WriteOwnFields(record, w);
}
template <class R>
std::shared_ptr<R> ReadLeaf(std::shared_ptr<R> record, ProtoReader& r) {
    // Fields missing from the message leave the given record's values as they were, or a new
    // record's defaults. With no sub-type to wait for, the order of fields does not matter here.
    if (!record) record = std::make_shared<R>();
    while (int field = r.ReadFieldHeader())
        if (!ReadOwnField(*record, field, r)) r.SkipField();
    return record;
}

// Fills a record in place, the form RecordKey takes; ReadQRWBehaviorModel wraps it for callers
// that may have no record. If field 1 comes twice, the later string stays.
void ReadBehavior(QRWBehaviorModel& v, ProtoReader& r) {
    while (int field = r.ReadFieldHeader()) {
        if (field == 1) {
            v.Type = r.ReadString();
        } else {
            r.SkipField();
        }
    }
}

// ---- Label ----------------------------------------------------------------------------------

const SubType<QRWLabelModel> labelSubTypes[] = {
    Sub<QRWLabelModel, QRWEditTextModel, Codec::WriteQRWEditTextModel, Codec::ReadQRWEditTextModel>(301)};

// ---- Container ------------------------------------------------------------------------------

// In the order the writer tests them (an edit text counts as a label).
const SubType<QRWContainerModel> containerSubTypes[] = {
    Sub<QRWContainerModel, QRWButtonModel, Codec::WriteQRWButtonModel, Codec::ReadQRWButtonModel>(100),
    Sub<QRWContainerModel, QRWImageModel, Codec::WriteQRWImageModel, Codec::ReadQRWImageModel>(200),
    Sub<QRWContainerModel, QRWLabelModel, Codec::WriteQRWLabelModel, Codec::ReadQRWLabelModel>(300),
    Sub<QRWContainerModel, QRWProgressBarModel, Codec::WriteQRWProgressBarModel, Codec::ReadQRWProgressBarModel>(400),
    Sub<QRWContainerModel, QRWScrollAreaModel, Codec::WriteQRWScrollAreaModel, Codec::ReadQRWScrollAreaModel>(500),
    Sub<QRWContainerModel, QRWScrollBarModel, Codec::WriteQRWScrollBarModel, Codec::ReadQRWScrollBarModel>(600),
    Sub<QRWContainerModel, QRWSpriteModel, Codec::WriteQRWSpriteModel, Codec::ReadQRWSpriteModel>(700),
    Sub<QRWContainerModel, QRWPrefabModel, Codec::WriteQRWPrefabModel, Codec::ReadQRWPrefabModel>(800)};

// ---- Element --------------------------------------------------------------------------------

const SubType<QRWElementModel> elementSubTypes[] = {
    Sub<QRWElementModel, QRWContainerModel, Codec::WriteQRWContainerModel, Codec::ReadQRWContainerModel>(100),
    Sub<QRWElementModel, QRWReferenceModel, Codec::WriteQRWReferenceModel, Codec::ReadQRWReferenceModel>(200),
    Sub<QRWElementModel, QRWSkeletonModel, Codec::WriteQRWSkeletonModel, Codec::ReadQRWSkeletonModel>(300),
    Sub<QRWElementModel, QRWToggleModel, Codec::WriteQRWToggleModel, Codec::ReadQRWToggleModel>(400)};

// Field 1 is a repeated message and is handled here; the other numbers go to ReadOwnField, whose
// false answer makes ReadLevel skip the field. Each occurrence appends a new behaviour, so reading
// into a record that already has some adds to them.
bool ReadElementField(QRWElementModel& e, int field, ProtoReader& r) {
    switch (field) {
        case 1: {
            std::shared_ptr<QRWBehaviorModel> behavior;
            ReadMessage(r, [&] { behavior = Codec::ReadQRWBehaviorModel(nullptr, r); });
            e.QRWBehaviors.push_back(std::move(behavior));
            return true;
        }
    }
    return ReadOwnField(e, field, r);
}

// ---- Key entries ----------------------------------------------------------------------------

// A record class of the family: its own message's writer and reader under its own key,
// mapped to the element message's key; its list is read and written as element messages.
template <class R, auto Write, auto Read>
S::KeyEntry ModelKey() {
    using List = std::vector<std::shared_ptr<R>>;
    S::KeyEntry e;
    e.type = TypeOf<R>();
    e.kind = S::KeyKind::Record;
    e.mappedKey = elementKey;
    // Writes only R's own level: a button goes out as the bare button message, without the element
    // and container messages around it.
    e.write = [](const Any& value, ProtoWriter& w) {
        if (!value.HasValue()) throw ProtoException("A null " + TypeOf<R>()->Name() + " cannot be written");
        Write(*value.TryGet<R>(), w);
    };
    // An empty value makes Read create the record; otherwise the given one is filled. The result
    // is wrapped anew because Read may answer another object than it was given.
    e.read = [](const Any& value, ProtoReader& r) -> Any {
        return Any(Read(value.HasValue() ? value.AsShared<R>() : std::shared_ptr<R>(), r));
    };
    e.listType = TypeOf<List>();
    // List items are whole element messages, unlike the single value above. A list of buttons
    // writes, for each item, field 1 holding an element message, in it field 100 for the
    // container, and in that field 100 for the button.
    e.writeList = [](const Any& list, ProtoWriter& w) {
        const List* items = list.TryGet<List>();
        if (!items) throw Base::InvalidCastException();
        for (const auto& item : *items) {
            // A repeated field has no form for a null entry, and leaving it out would shift the
            // items after it.
            if (!item) throw ProtoException("A list element is null");
            WriteMessage(w, 1, [&] { Codec::WriteQRWElementModel(*item, w); });
        }
    };
    e.readList = [](ProtoReader& r) -> Any {
        auto list = std::make_shared<List>();
        while (int field = r.ReadFieldHeader()) {
            if (field != 1) {
                r.SkipField();
                continue;
            }
            ReadMessage(r, [&] {
                std::shared_ptr<QRWElementModel> record = Codec::ReadQRWElementModel(nullptr, r);
                // The item's class is known only after reading. A list of containers accepts a
                // label, which derives from it, but a toggle gives null and fails the whole list.
                std::shared_ptr<R> typed = std::dynamic_pointer_cast<R>(record);
                // The cast copied the pointer, so record still holds the object and can name its
                // real class in the error.
                if (!typed) Framework::Internal::ThrowInvalidCast(TypeRegistry::Instance().Find(typeid(*record)), TypeOf<R>());
                list->push_back(std::move(typed));
            });
        }
        return Any::Shared(list);
    };
    return e;
}

}  // namespace

void LayoutModelCodec::WriteQRWElementModel(const QRWElementModel& record, ProtoWriter& w) {
    // The flag is false because the element class is abstract: a record must match one of the four
    // rows.
    WriteSubType<QRWElementModel>(record, w, elementSubTypes, false);
    // Behaviours go before the own fields to keep number order, field 1 and then 2 to 29.
    for (const auto& behavior : record.QRWBehaviors) {
        if (!behavior) throw ProtoException("A behaviour of " + record.ToString() + " is null");
        WriteMessage(w, 1, [&] { WriteQRWBehaviorModel(*behavior, w); });
    }
    WriteOwnFields(record, w);
}

std::shared_ptr<QRWElementModel> LayoutModelCodec::ReadQRWElementModel(std::shared_ptr<QRWElementModel> record,
                                                                       ProtoReader& r) {
    // Passing no plain records makes the sub-type field compulsory and first when no record is
    // given.
    return ReadLevel<QRWElementModel>(std::move(record), r, elementSubTypes, nullptr,
                                      [&](QRWElementModel& e, int field) { return ReadElementField(e, field, r); });
}

void LayoutModelCodec::WriteQRWContainerModel(const QRWContainerModel& record, ProtoWriter& w) {
    WriteSubType<QRWContainerModel>(record, w, containerSubTypes, true);
    // Children are the container's only own field, so no WriteOwnFields call follows. Each child
    // starts again at the element level, which lets any record class be nested.
    for (const auto& child : record.Children) {
        if (!child) throw ProtoException("A child of " + record.ToString() + " is null");
        WriteMessage(w, 1, [&] { WriteQRWElementModel(*child, w); });
    }
}
std::shared_ptr<QRWContainerModel> LayoutModelCodec::ReadQRWContainerModel(std::shared_ptr<QRWContainerModel> record,
                                                                           ProtoReader& r) {
    return ReadLevel<QRWContainerModel>(std::move(record), r, containerSubTypes, &plainRecords<QRWContainerModel>,
                                        [&](QRWContainerModel& c, int field) {
                                            if (field != 1) return false;
                                            // Each occurrence reads a new child and appends it, so
                                            // children already in the record stay and are never
                                            // merged with those of the message.
                                            ReadMessage(r, [&] { c.Children.push_back(ReadQRWElementModel(nullptr, r)); });
                                            return true;
                                        });
}

void LayoutModelCodec::WriteQRWLabelModel(const QRWLabelModel& record, ProtoWriter& w) {
    // An edit text goes out as field 301 and then the label fields it inherits; a plain label has
    // the label fields alone.
    WriteSubType<QRWLabelModel>(record, w, labelSubTypes, true);
    WriteOwnFields(record, w);
}
std::shared_ptr<QRWLabelModel> LayoutModelCodec::ReadQRWLabelModel(std::shared_ptr<QRWLabelModel> record, ProtoReader& r) {
    return ReadLevel<QRWLabelModel>(std::move(record), r, labelSubTypes, &plainRecords<QRWLabelModel>,
                                    [&](QRWLabelModel& l, int field) { return ReadOwnField(l, field, r); });
}

// Defines the writer and reader of a class with no sub-types. The argument is pasted into the
// function names, so it must be the bare class name.
#define CELLBLOCK_LAYOUT_LEAF(R)                                                                    \
    void LayoutModelCodec::Write##R(const R& record, ProtoWriter& w) { WriteLeaf(record, w); }     \
    std::shared_ptr<R> LayoutModelCodec::Read##R(std::shared_ptr<R> record, ProtoReader& r) {     \
        return ReadLeaf(std::move(record), r);                                                    \
    }
// An edit text is a leaf although its base, the label, is a level with a table; its writer adds
// only its own fields, since the label writer adds the inherited ones.
CELLBLOCK_LAYOUT_LEAF(QRWEditTextModel)
CELLBLOCK_LAYOUT_LEAF(QRWButtonModel)
CELLBLOCK_LAYOUT_LEAF(QRWImageModel)
CELLBLOCK_LAYOUT_LEAF(QRWProgressBarModel)
CELLBLOCK_LAYOUT_LEAF(QRWScrollAreaModel)
CELLBLOCK_LAYOUT_LEAF(QRWScrollBarModel)
CELLBLOCK_LAYOUT_LEAF(QRWSpriteModel)
CELLBLOCK_LAYOUT_LEAF(QRWPrefabModel)
CELLBLOCK_LAYOUT_LEAF(QRWReferenceModel)
CELLBLOCK_LAYOUT_LEAF(QRWSkeletonModel)
CELLBLOCK_LAYOUT_LEAF(QRWToggleModel)
#undef CELLBLOCK_LAYOUT_LEAF

void LayoutModelCodec::WriteQRWBehaviorModel(const QRWBehaviorModel& record, ProtoWriter& w) {
    WriteString(w, 1, record.Type);
}
// The behaviour has no classes below it, so the answered record is always the one given, when
// there was one.
std::shared_ptr<QRWBehaviorModel> LayoutModelCodec::ReadQRWBehaviorModel(std::shared_ptr<QRWBehaviorModel> record,
                                                                         ProtoReader& r) {
    if (!record) record = std::make_shared<QRWBehaviorModel>();
    ReadBehavior(*record, r);
    return record;
}

void LayoutModelCodec::RegisterKeys() {
    // Each line must pair a class with its own writer and reader. The key number is how the type
    // model refers to the class, so renumbering one changes what other users of that number get.
    S::RegisterKey(9, ModelKey<QRWButtonModel, Codec::WriteQRWButtonModel, Codec::ReadQRWButtonModel>());
    S::RegisterKey(10, ModelKey<QRWContainerModel, Codec::WriteQRWContainerModel, Codec::ReadQRWContainerModel>());
    S::RegisterKey(11, ModelKey<QRWReferenceModel, Codec::WriteQRWReferenceModel, Codec::ReadQRWReferenceModel>());
    S::RegisterKey(12, ModelKey<QRWSkeletonModel, Codec::WriteQRWSkeletonModel, Codec::ReadQRWSkeletonModel>());
    S::RegisterKey(13, ModelKey<QRWToggleModel, Codec::WriteQRWToggleModel, Codec::ReadQRWToggleModel>());
    S::RegisterKey(14, ModelKey<QRWImageModel, Codec::WriteQRWImageModel, Codec::ReadQRWImageModel>());
    // The label and container keys also take records of classes below them: an edit text written
    // under key 15 becomes a label message with field 301.
    S::RegisterKey(15, ModelKey<QRWLabelModel, Codec::WriteQRWLabelModel, Codec::ReadQRWLabelModel>());
    S::RegisterKey(16, ModelKey<QRWEditTextModel, Codec::WriteQRWEditTextModel, Codec::ReadQRWEditTextModel>());
    S::RegisterKey(17, ModelKey<QRWProgressBarModel, Codec::WriteQRWProgressBarModel, Codec::ReadQRWProgressBarModel>());
    S::RegisterKey(18, ModelKey<QRWScrollAreaModel, Codec::WriteQRWScrollAreaModel, Codec::ReadQRWScrollAreaModel>());
    S::RegisterKey(19, ModelKey<QRWScrollBarModel, Codec::WriteQRWScrollBarModel, Codec::ReadQRWScrollBarModel>());
    S::RegisterKey(20, ModelKey<QRWSpriteModel, Codec::WriteQRWSpriteModel, Codec::ReadQRWSpriteModel>());
    S::RegisterKey(21, ModelKey<QRWPrefabModel, Codec::WriteQRWPrefabModel, Codec::ReadQRWPrefabModel>());
    // A behaviour is not an element, so it uses RecordKey with the in-place reader and has no
    // mapping to the element message.
    S::RegisterKey(47, S::RecordKey<QRWBehaviorModel, Codec::WriteQRWBehaviorModel, ReadBehavior>());
    // The target of the mapping in the keys above; here the mapped key is the key itself.
    S::RegisterKey(elementKey, ModelKey<QRWElementModel, LayoutModelCodec::WriteQRWElementModel,
                                        LayoutModelCodec::ReadQRWElementModel>());
    S::RegisterKey(54, S::EnumKey<QRWTextAlignment>());
    S::RegisterKey(55, S::EnumKey<QRWLabelOverflow>());
    S::RegisterKey(56, S::EnumKey<QRWLabelEffect>());
    S::RegisterKey(57, S::EnumKey<QRWStretch>());
    S::RegisterKey(58, S::EnumKey<QRWLabelVerticalAlign>());
    S::RegisterKey(59, S::EnumKey<QRWInputType>());
    S::RegisterKey(60, S::EnumKey<QRWKeyboardType>());
    S::RegisterKey(61, S::EnumKey<QRWValidationType>());
    S::RegisterKey(62, S::EnumKey<QRWReturnKeyBehaviour>());
    S::RegisterKey(63, S::EnumKey<QRWScrollMovement>());
    S::RegisterKey(64, S::EnumKey<QRWAnchorPoint>(true));
    S::RegisterKey(65, S::EnumKey<QRWScrollBarDirection>());
    S::RegisterKey(66, S::EnumKey<QRWCameraMode>());
}

}  // namespace Framework::QuorWin
