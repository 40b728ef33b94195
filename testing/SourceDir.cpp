#include "testing/SourceDir.h"

namespace CellblockTesting
{
    const char* SourceDir() { return CELLBLOCK_SOURCE_DIR_LITERAL; }
}
