#pragma once
// Shared by the library loader's fuzz target and its seed writer: a library
// manager whose service operations go to the stand-in host, and a reader that
// touches every field of a loaded library through the metadata, the way
// gameplay code would read it.

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "hostLibraryService.h"

namespace ZendelFuzz
{
using FuzzManager = ZendelHost::LibraryServiceManager;

// Reads every text, value, array element, pointed-to record and hash-map key
// reachable from the root, and looks every key up again in its map. Answers a
// checksum so that nothing is optimised away.
uint64_t readWholeLibrary(const void* root, CommonCore::zdLibElementMetadata* rootType);
} // namespace ZendelFuzz
