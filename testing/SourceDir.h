#pragma once
// The source tree's folder, for test programs that read the checked-in data files.
//
// Every test program gets this header ahead of its own includes, so CELLBLOCK_SOURCE_DIR reads
// as before; the folder itself is compiled into one small object per build tree. Keeping the
// folder off every test file's command line lets one compiler cache serve several checkouts.

namespace CellblockTesting
{
    const char* SourceDir();
}

#define CELLBLOCK_SOURCE_DIR (::CellblockTesting::SourceDir())
