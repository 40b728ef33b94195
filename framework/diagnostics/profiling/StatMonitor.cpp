/*
 * Polls the registered ping hook once per frame and rewrites the text only when the hook yields a
 * value.
 */
#include "framework/diagnostics/profiling/StatMonitor.h"

#include "platform/base/Format.h"

namespace Framework::Diagnostics {

void StatMonitor::Update() {
    Engine::UI::Text* text = pingText.Get();
    if (text == nullptr || !ping) return;
    if (const std::optional<float> value = ping()) text->SetText(Base::Format("{0}ms", {*value}));
}

}  // namespace Framework::Diagnostics
