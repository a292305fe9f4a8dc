#pragma once
// Definition types used by the library tests, the loader's fuzz target and
// its seed writer. They cover every attribute kind: a plain root holding a
// hashed map of virtual items, derived items with sub-elements and pointer
// arrays, a small shape hierarchy, texts, vectors and enumerations.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelHost
{
class LibraryBuilder;
}

namespace ZendelTest
{
enum zdTestEMode : int32_t
{
    zdTestMode_Slow = 0,
    zdTestMode_Fast = 1,
    zdTestMode_Unknown = 2147483647,
};

// Shapes: virtual, three levels.
#define zdTestShape_FIELDS(F) F(4, radius, zdLibFloat, Required)
ZD_LIB_VIRTUAL_TYPE(zdTestShape, 8);
struct zdTestShape : zdTestShape_Base
{
};

#define zdTestSphere_FIELDS(F) F(8, scale, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(zdTestSphere, zdTestShape, 12);
struct zdTestSphere : zdTestSphere_Base
{
};

#define zdTestBox_FIELDS(F)                                                                                            \
    F(8, width, zdLibFloat, Required)                                                                                  \
    F(12, height, zdLibFloat, Optional, 2.0f)
ZD_LIB_DERIVED_TYPE(zdTestBox, zdTestShape, 16);
struct zdTestBox : zdTestBox_Base
{
};

#define zdTestCube_FIELDS(F) F(16, label, zdLibString, Optional, "cube")
ZD_LIB_DERIVED_TYPE(zdTestCube, zdTestBox, 20);
struct zdTestCube : zdTestCube_Base
{
};

// A plain sub-record embedded in items.
#define zdTestSettings_FIELDS(F)                                                                                       \
    F(0, mask, zdLibUnsignedInt, Required)                                                                             \
    F(4, shapes, zdLibPtrArray<zdTestShape>)
ZD_LIB_PLAIN_TYPE(zdTestSettings, 12);
struct zdTestSettings : zdTestSettings_Base
{
};

// Items: virtual, keyed by `key`, with a vector (size a multiple of 16).
#define zdTestItem_FIELDS(F)                                                                                           \
    F(4, key, zdLibHashEntry)                                                                                          \
    F(24, label, zdLibString, Optional, "NONE")                                                                        \
    F(28, icon, zdLibFileName, Required)                                                                               \
    F(32, position, zdLibVector3, Optional, 0.0f, 1.0f, 0.0f)                                                          \
    F(48, count, zdLibInt, Optional, -1)                                                                               \
    F(52, enabled, zdLibBool, Optional, true)                                                                          \
    F(56, mode, zdLibEnum<zdTestEMode>, Optional, zdTestMode_Fast)                                                     \
    F(60, weight, zdLibFloat, Required, 2.5f)
ZD_LIB_VIRTUAL_TYPE(zdTestItem, 64);
struct zdTestItem : zdTestItem_Base
{
    const char* getKey() const { return key.getName(); }
};

#define zdTestWeapon_FIELDS(F)                                                                                         \
    F(64, damage, zdLibFloat, Optional, 10.0f)                                                                         \
    F(68, settings, zdLibSubElement<zdTestSettings>)                                                                   \
    F(80, ammo, zdLibSubElementPtr<zdTestItem>)                                                                        \
    F(84, effect, zdLibSubElementDerived<zdTestShape>)                                                                 \
    F(88, parts, zdLibArray<zdTestSphere>)
ZD_LIB_DERIVED_TYPE(zdTestWeapon, zdTestItem, 96);
struct zdTestWeapon : zdTestWeapon_Base
{
};

#define zdTestShield_FIELDS(F)                                                                                         \
    F(64, armor, zdLibUnsignedInt, Optional, 4294967295u)                                                              \
    F(68, motto, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(zdTestShield, zdTestItem, 80);
struct zdTestShield : zdTestShield_Base
{
};

// Plain record keyed at offset 0 (a map over records stored in place).
#define zdTestTag_FIELDS(F)                                                                                            \
    F(0, key, zdLibHashEntry)                                                                                          \
    F(20, value, zdLibInt, Optional, 7)
ZD_LIB_PLAIN_TYPE(zdTestTag, 24);
struct zdTestTag : zdTestTag_Base
{
};

// The root of a test library.
#define zdTestLibrary_FIELDS(F)                                                                                        \
    F(0, items, zdLibHashMap<zdLibPtrArray<zdTestItem>>)                                                               \
    F(32, tags, zdLibHashMap<zdLibArray<zdTestTag>>)                                                                   \
    F(64, title, zdLibString, Optional, "Untitled")                                                                    \
    F(68, version, zdLibUnsignedInt, Optional, 1)                                                                      \
    F(72, anything, zdLibPtrArray<zdLibBaseElement>)
ZD_LIB_PLAIN_TYPE(zdTestLibrary, 80);
struct zdTestLibrary : zdTestLibrary_Base
{
};

// A second root type, for libraries of another kind.
#define zdTestOtherLibrary_FIELDS(F) F(0, note, zdLibString, Optional, "other")
ZD_LIB_PLAIN_TYPE(zdTestOtherLibrary, 4);
struct zdTestOtherLibrary : zdTestOtherLibrary_Base
{
};
// A library of `itemCount` items (plain items, weapons and shields in turn,
// the first two named "Hero" and "hero", which hash alike), three tags, and
// shapes of every kind hanging from the weapons. `variant` changes the values
// (title, weights) so that a reload shows. Null when the host refuses.
zdTestLibrary* buildTestLibrary(ZendelHost::LibraryBuilder& builder, uint32_t itemCount, uint32_t variant = 0);
// The name of item i in such a library.
const char* testItemName(uint32_t index, char* buffer, uint32_t size);
} // namespace ZendelTest
