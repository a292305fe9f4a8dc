#pragma once
// pliDisplacementInfo: how an action moves the character: its speed, the
// time over which it moves, the movement and the orientation it ends with
// (in the character's frame), and the distance range in which the move may
// be chosen (-1: no bound). Embedded in every action record.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// Bytes 8 to 15 and 56 to 63 are padding: the vectors sit on 16-byte boundaries.
#define pliDisplacementInfo_FIELDS(F)                                                                                  \
    F(0, speed, zdLibFloat, Required, 0.0f)                                                                            \
    F(4, time, zdLibFloat, Optional, 0.5f)                                                                             \
    F(16, movement, zdLibVector3, Optional, 0.0f, 1.0f, 0.0f)                                                          \
    F(32, destinationOrientation, zdLibVector3, Optional, 0.0f, 1.0f, 0.0f)                                            \
    F(48, minDist, zdLibFloat, Optional, -1.0f)                                                                        \
    F(52, maxDist, zdLibFloat, Optional, -1.0f)
ZD_LIB_PLAIN_TYPE(pliDisplacementInfo, 64);
struct pliDisplacementInfo : pliDisplacementInfo_Base
{
};
} // namespace ZendelGame

namespace CommonCore
{
// An embedded displacement (the one of every action): a record made in
// memory (by the editor or a tool) gets a displacement holding this type's
// own defaults rather than zeros, which would read as a move of length 0
// over no time. Records read from a library file keep their written values.
template <>
class zdLibAttributeOf<zdLibSubElement<ZendelGame::pliDisplacementInfo>>
    : public zdLibDetail::RecordAttribute<ZendelGame::pliDisplacementInfo, zdLibEAttributeKind::SubElement, 64>
{
public:
    using RecordAttribute::RecordAttribute;
    bool initDefault(void* field) const override;
};
} // namespace CommonCore
