#pragma once
// The sample layout file data/ui/Sample.protoqrw, made from records by the layout writer:
// the window "Sample" (a header pinned to the top edge with the title label in its middle, a
// footer pinned to the bottom with an "OK" button in its middle, a status label pinned to
// the left edge between them) and the small window "SamplePopup" (a centred message label).

#include <cstdint>
#include <optional>
#include <vector>

namespace UIApp {

// The file's bytes; absent when the writer fails. The toolkit's module must be registered.
std::optional<std::vector<std::uint8_t>> SampleLayout();

}  // namespace UIApp
