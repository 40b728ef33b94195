#pragma once
// The editor annotations of types whose libraries lie below the annotations' own, attached
// through the type registry once: the clone pools' capacity and their entries' template
// identity read-only, the clone pool manager's two buttons (ClearAllPools,
// ClearSpecificPool), and the navigation-source tag's kinds edited as flags. The debug
// tools' module registration runs it; so may a test.

namespace Framework::Diagnostics {

void AnnotateFrameworkTypes();

}  // namespace Framework::Diagnostics
