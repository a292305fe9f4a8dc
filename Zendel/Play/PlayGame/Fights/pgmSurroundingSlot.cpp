/*
 * Passes release and owner changes on to the range, which shares the slot's owner.
 */
#include "Play/PlayGame/Fights/pgmSurroundingSlot.h"

namespace ZendelGame
{
void pgmSurroundingSlot::release(bool /*destroying*/) { range.release(true, false); }

void pgmSurroundingSlot::setOwner(gcoGameObject* owner)
{
    m_owner = owner;
    range.setOwner(owner);
}
} // namespace ZendelGame
