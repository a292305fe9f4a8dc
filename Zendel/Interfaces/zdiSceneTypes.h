#pragma once
// Small value types shared by the host's scene interfaces.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// Identity of an engine object (and of the component object below it) for the
// scene and parameter services; 0 is none.
using zdiEngineId = uint32_t;
// Handle of an engine-side thing (object, world) used for lookups by name and
// for resolving to the object itself; 0 is none. Handles and ids are distinct
// number spaces: one is never valid where the other is expected.
using zdiHandle = uint32_t;
// A node of the host's scene graph (what is drawn for an engine object); 0 is none.
using zdiSceneNode = uint32_t;
} // namespace Zendel
