#pragma once
// pliCollision: the physics capsule of a character and how it blocks and is
// pushed. The top of the capsule lies capsuleZOffset + capsuleHeight +
// 2 * capsuleRadius above the actor's position.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// How the capsule blocks others: the character physics gives the values
// their meaning; the definitions only carry the number.
enum pliLibECharacterBlockType : int32_t
{
};

#define pliCollision_FIELDS(F)                                                                                         \
    F(0, capsuleZOffset, zdLibFloat, Optional, 0.0f)                                                                   \
    F(4, capsuleHeight, zdLibFloat, Optional, 80.0f)                                                                   \
    F(8, capsuleRadius, zdLibFloat, Optional, 40.0f)                                                                   \
    F(12, capsuleStepOffset, zdLibFloat, Optional, 45.0f)                                                              \
    F(16, capsuleSlopeLimit, zdLibFloat, Optional, 20.0f)                                                              \
    F(20, capsuleBlockType, zdLibEnum<pliLibECharacterBlockType>, Optional)                                            \
    F(24, pushable, zdLibBool, Optional, true)
ZD_LIB_PLAIN_TYPE(pliCollision, 28);
struct pliCollision : pliCollision_Base
{
};
} // namespace ZendelGame
