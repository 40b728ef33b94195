// Property writes on a bound save object and additions to a watched list of save objects:
// time and heap allocations per write. The storage's current queue is emptied outside the
// timed part, so each write costs what it does in play between two save passes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/ObservableList.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "testing/CountingAllocator.h"

using namespace Framework;
using namespace Framework::Save;

namespace {

// An in-memory storage: pushed objects go into a vector and both save hooks end at once, so no
// file work of its own enters the measurements. Loading does nothing beyond running the callback
// before LoadAsync returns.
class BenchStorage : public LocalStorage {
public:
    explicit BenchStorage(std::string name) : LocalStorage(name, name + ".dat") {}
    std::vector<Any> GetData() const override { return objects; }
    void LoadAsync(const std::function<void()>& callback) override { callback(); }
    void LoadSync() override {}
    void ClearData() override { objects.clear(); }
    void PushData(const Any& data) override { objects.push_back(data); }
    bool RemoveData(const Any&) override { return false; }
    // Clears the queue of pending changes and leaves the objects vector as it is; ClearData does
    // the reverse.
    void Empty() { Changes().CurrentQueue().Clear(); }
    std::vector<Any> objects;

protected:
    void SaveSync() override { EndSave(); }
    void SaveAsync() override { EndSave(); }
};

class ObjectRecord : public SaveObject {
public:
    void SetLevel(int v) { SetProperty("Level", v); }
    void SetTitle(const std::string& v) { SetProperty("Title", v); }
    void SetItems(const std::shared_ptr<Collections::ObservableList<std::shared_ptr<ObjectRecord>>>& v) { SetProperty("Items", v); }
    static void Reflect(TypeBuilder<ObjectRecord>& t) { t.Name("SaveBench", "Record").Base<SaveObject>().Constructor<>(); }
};

BenchStorage* Storage() {
    // The lambda runs on the first call, so all benchmarks here share one storage that is
    // registered once. The manager receives ownership through the unique_ptr and the static keeps
    // a plain pointer. The cast relies on AddLocalStorage returning the object it was given.
    static BenchStorage* storage = [] {
        RegisterSaveModule();
        auto* s = static_cast<BenchStorage*>(SaveManager::Instance().AddLocalStorage(std::make_unique<BenchStorage>("bench")));
        s->Enable();
        return s;
    }();
    return storage;
}

constexpr int kWrites = 1'000'000;
constexpr int kAdds = 100'000;

// Needs writes above zero, which one finished round guarantees, because both counters divide by
// it.
void Report(benchmark::State& state, std::uint64_t allocations, std::int64_t writes) {
    state.SetItemsProcessed(writes);
    state.counters["allocs/write"] = static_cast<double>(allocations) / static_cast<double>(writes);
    // The rate flag divides writes by elapsed time and the invert flag turns that over, giving
    // seconds per write: 3,000,000 writes in 0.6 s give 2e-7, which the console shows with an SI
    // suffix as 200n.
    state.counters["ns/write"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// kWrites writes on a record bound to the storage, the queue emptied between rounds.
template <class Write>
void RunWrites(benchmark::State& state, Write write) {
    BenchStorage* storage = Storage();
    auto record = std::make_shared<ObjectRecord>();
    record->SetStorage(storage->Name());
    std::uint64_t allocations = 0;
    std::int64_t writes = 0;
    for (auto _ : state) {
        // PauseTiming stops the clock but not the allocation counter, so the counter is read right
        // around the write loop to leave out what emptying the queue allocates.
        const auto before = Testing::CountingAllocator::Allocations();
        for (int i = 0; i < kWrites; ++i) write(*record, i);
        allocations += Testing::CountingAllocator::Allocations() - before;
        writes += kWrites;
        state.PauseTiming();
        storage->Empty();
        state.ResumeTiming();
    }
    Report(state, allocations, writes);
    // The storage is static and outlives the record, so the record is unbound before it goes out
    // of scope.
    record->SetStorage(std::nullopt);
}

void BM_SetPropertyInt(benchmark::State& state) {
    RunWrites(state, [](ObjectRecord& record, int i) { record.SetLevel(i); });
}

void BM_SetPropertyString(benchmark::State& state) {
    const std::string titles[] = {"first title", "second title"};
    // The low bit of i alternates the titles, so consecutive writes differ. This holds across
    // rounds too: the last index, 999,999, is odd and writes the second title, and the next round
    // starts with the first.
    RunWrites(state, [&](ObjectRecord& record, int i) { record.SetTitle(titles[i & 1]); });
}

void BM_ObservableListAdd(benchmark::State& state) {
    BenchStorage* storage = Storage();
    std::vector<std::shared_ptr<ObjectRecord>> items(kAdds);
    // The records are made once and reused in each round, so creating them counts towards neither
    // time nor allocations.
    for (auto& item : items) item = std::make_shared<ObjectRecord>();
    std::uint64_t allocations = 0;
    std::int64_t writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto holder = std::make_shared<ObjectRecord>();
        auto list = std::make_shared<Collections::ObservableList<std::shared_ptr<ObjectRecord>>>(std::int32_t{kAdds});
        // The list is attached before the storage is bound, and the queue is emptied last, so
        // changes queued by this preparation are gone when the adds begin. Holder and list are new
        // in each round because the adds fill the list.
        holder->SetItems(list);
        holder->SetStorage(storage->Name());
        storage->Empty();
        state.ResumeTiming();
        const auto before = Testing::CountingAllocator::Allocations();
        for (const auto& item : items) list->Add(item);
        allocations += Testing::CountingAllocator::Allocations() - before;
        writes += kAdds;
        state.PauseTiming();
        holder->SetStorage(std::nullopt);
        storage->Empty();
        state.ResumeTiming();
    }
    Report(state, allocations, writes);
}

}  // namespace

// The fixed count keeps the library from searching for one: three rounds make 3,000,000 property
// writes here, and 300,000 additions in the list benchmark.
BENCHMARK(BM_SetPropertyInt)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetPropertyString)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ObservableListAdd)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
