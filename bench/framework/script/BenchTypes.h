#pragma once
// The 2,000 host types the script benchmarks compile against ("Type0" .. "Type1999" in the
// namespaces "Bench.Group0" ..), registered before the first benchmark runs.

namespace BenchTypes {

constexpr int kTypes = 2000;

}  // namespace BenchTypes
