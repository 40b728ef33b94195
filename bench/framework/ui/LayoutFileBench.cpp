// Reading a layout file of about 1 MB holding 5000 records (ten windows, each a tree five
// levels deep of labels, buttons, images and plain containers over leaves of every other
// class), as the window list (MB/s of file bytes). Once in the order the writer writes, once
// with every container's sub-type field after its children, so that each container record
// is first read as a plain container and then turned into its class.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/model/LayoutModelCodec.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"

namespace {

using namespace Framework;
using namespace Framework::QuorWin;
using Bytes = std::vector<std::uint8_t>;
using Windows = std::vector<std::shared_ptr<QRWContainerModel>>;

// Builds one synthetic set of window models, turns it into two byte buffers and times ReadList on
// each. A running record number picks each record's class and field values, so the content is the
// same on each run. The in-order buffer is the serializer's own output; the late one is put
// together from codec output and raw protobuf framing. Both are made on the first call to File,
// ahead of the timed loop, and kept for the life of the process.
constexpr int windowCount = 10;
constexpr int recordsPerWindow = 500;
constexpr int fileFanOut = 4;
// Levels count from 0, the window root, so leaves sit at level 4 and a full subtree below the root
// holds 1 + 4 + 16 + 64 = 85 records.
constexpr int depth = 5;

// Derives the fields common to all records from n. Record 21 gets X 4, Y 10, a size of 61 x 41,
// the anchor "Top", the colour "#100021" and, as a multiple of 7, a behavior.
void Fill(QRWElementModel& r, int n) {
    r.Id = "menu_element_" + std::to_string(n);
    r.Style = "QuorWin_Area_Menu";
    r.X = static_cast<float>(n % 17), r.Y = static_cast<float>(n % 11);
    r.Width = 40 + static_cast<float>(n % 60), r.Height = 20 + static_cast<float>(n % 30);
    r.Anchor = n % 3 ? "Left, Right" : "Top";
    r.Color = "#" + std::to_string(100000 + n % 900000);
    if (n % 7 == 0) r.QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("Behaviors.ClickScale"));
}

std::shared_ptr<QRWElementModel> Leaf(int n) {
    switch (n % 3) {
        case 0: {
            auto e = std::make_shared<QRWEditTextModel>();
            e->Text = "Enter your name", e->PlaceHolder = "Name", e->MaxCharacters = 16;
            return e;
        }
        case 1: {
            auto s = std::make_shared<QRWSpriteModel>();
            s->spriteName = "icon_" + std::to_string(n), s->AtlasName = "Menus";
            return s;
        }
        default:
            return std::make_shared<QRWToggleModel>();
    }
}

// Each class here derives from the container model, so the result can take children. The default
// case makes the plain class that WriteLate tests for by exact type.
std::shared_ptr<QRWContainerModel> ContainerWith(int n) {
    switch (n % 4) {
        case 0: {
            auto l = std::make_shared<QRWLabelModel>();
            l->Text = "Label text number " + std::to_string(n), l->FontPath = "Fonts/Main";
            return l;
        }
        case 1: {
            auto b = std::make_shared<QRWButtonModel>();
            b->Text = "Play", b->TextColor = "#ffffff";
            return b;
        }
        case 2: {
            auto i = std::make_shared<QRWImageModel>();
            i->Uri = "Textures/Background_" + std::to_string(n);
            return i;
        }
        default:
            return std::make_shared<QRWContainerModel>();
    }
}

// A tree of `budget` records at most, breadth by level: containers above `depth`, leaves at it.
std::shared_ptr<QRWElementModel> BuildWithin(int level, int& made, int budget) {
    const int n = made++;
    if (level == depth - 1) {
        auto leaf = Leaf(n);
        Fill(*leaf, n);
        return leaf;
    }
    auto c = ContainerWith(n);
    Fill(*c, n);
    // The count is shared by reference, so the test includes what the subtrees of earlier siblings
    // used up.
    for (int i = 0; i < fileFanOut && made < budget; ++i) c->Children.push_back(BuildWithin(level + 1, made, budget));
    return c;
}

std::shared_ptr<Windows> LayoutFile() {
    auto windows = std::make_shared<Windows>();
    int made = 0;
    for (int w = 0; w < windowCount; ++w) {
        // The count runs on across windows, so the limit is absolute: 500 for the first, 1000 for
        // the second. After the root, 499 records make five full subtrees of 85 and a sixth of 74.
        const int budget = made + recordsPerWindow;
        auto root = std::make_shared<QRWLabelModel>();
        Fill(*root, made++);
        while (made < budget) root->Children.push_back(BuildWithin(1, made, budget));
        windows->push_back(root);
    }
    return windows;
}

// Writes a protobuf varint: seven bits at a time from the low end, the top bit set on each byte
// but the last. 300 becomes AC 02, and 0 still takes one byte.
void Append(Bytes& out, std::uint64_t v) {
    for (; v >= 0x80; v >>= 7) out.push_back(static_cast<std::uint8_t>(v | 0x80));
    out.push_back(static_cast<std::uint8_t>(v));
}
// The key joins the field number with wire type 2, length-delimited: field 1 gives 0A, field 100
// gives 802, written A2 06. The length precedes the payload, so a child's bytes must be complete
// before its parent is framed.
void AppendMessage(Bytes& out, int field, const Bytes& payload) {
    Append(out, static_cast<std::uint64_t>(field) << 3 | 2);
    Append(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

// The element message of the record with each container's sub-type field after its
// children: 100 { children..., sub-type }, then the element's own fields.
Bytes WriteLate(QRWElementModel& record) {
    Data::ProtoWriter w;
    auto* container = dynamic_cast<QRWContainerModel*>(&record);
    // Without children there is nothing to put the sub-type after, and a plain container has no
    // sub-type to move, so the codec's output is used as it is.
    if (!container || container->Children.empty() || typeid(record) == typeid(QRWContainerModel)) {
        LayoutModelCodec::WriteQRWElementModel(record, w);
        return w.Take();
    }
    // The children are taken out so that the codec writes the record alone, then put back, because
    // the loop below reads them and the caller's tree must end up unchanged.
    std::vector<std::shared_ptr<QRWElementModel>> children = std::move(container->Children);
    container->Children.clear();
    LayoutModelCodec::WriteQRWElementModel(record, w);
    container->Children = std::move(children);
    const Bytes alone = w.Take();

    // Without children, field 100 holds only the sub-type field; the element's own fields
    // follow it.
    Data::ProtoReader r(alone);
    r.ReadFieldHeader();
    const Data::ProtoReader::SubItemToken token = r.StartSubItem();
    // This is the first byte after the length of field 100; skipping to the end of the sub-item
    // then gives the end of the sub-type field.
    const auto subTypeStart = static_cast<std::ptrdiff_t>(r.Position());
    while (r.ReadFieldHeader()) r.SkipField();
    const auto subTypeEnd = static_cast<std::ptrdiff_t>(r.Position());
    r.EndSubItem(token);

    Bytes inner;
    for (const auto& child : container->Children) AppendMessage(inner, 1, WriteLate(*child));
    inner.insert(inner.end(), alone.begin() + subTypeStart, alone.begin() + subTypeEnd);
    Bytes out;
    AppendMessage(out, 100, inner);
    out.insert(out.end(), alone.begin() + subTypeEnd, alone.end());
    return out;
}

const Bytes& File(bool late) {
    static const std::array<Bytes, 2> files = [] {
        RegisterToolkitModule();
        auto windows = LayoutFile();
        Bytes inOrder = *Data::ProtobufSerializer().Write(Any::Shared(windows));
        Bytes lateFile;
        for (const auto& window : *windows) AppendMessage(lateFile, 1, WriteLate(*window));
        return std::array<Bytes, 2>{std::move(inOrder), std::move(lateFile)};
    }();
    return files[late ? 1 : 0];
}

void Read(benchmark::State& state, bool late) {
    const Bytes& file = File(late);
    Data::ProtobufSerializer model;
    for (auto _ : state) {
        // The list is local to the loop body, so freeing the models is timed along with reading
        // them.
        auto windows = model.ReadList<QRWContainerModel>(file);
        benchmark::DoNotOptimize(windows);
        if (!windows || windows->size() != windowCount) state.SkipWithError("the layout file did not read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["records"] = windowCount * recordsPerWindow;
}

void ReadLayoutFileInWriterOrder(benchmark::State& state) {
    Read(state, false);
}
BENCHMARK(ReadLayoutFileInWriterOrder)->Unit(benchmark::kMillisecond);

void ReadLayoutFileWithSubTypesAfterChildren(benchmark::State& state) {
    Read(state, true);
}
BENCHMARK(ReadLayoutFileWithSubTypesAfterChildren)->Unit(benchmark::kMillisecond);

}  // namespace
