/*
 * Walks an item identifier's parts by index, with construction and each advance ending in the same
 * skip over non-equipment parts.
 */
#include "Play/PlayGame/Items/pgmItemPartCursor.h"

#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
pgmItemPartCursor::pgmItemPartCursor(const pliItemId& id, bool mode) : m_id(id), m_index(0), m_mode(mode)
{
    skipToEquipmentPart();
}

void pgmItemPartCursor::skipToEquipmentPart()
{
    while (m_index < pliItemId::getPartCount() && !m_mode && !pliEquipmentItemDesc::fromItem(m_id.getPart(m_index)))
        ++m_index;
}

void pgmItemPartCursor::next()
{
    // At the end the index stays at the part count, so isValid remains false however often this is
    // called.
    if (m_index < pliItemId::getPartCount())
        ++m_index;
    skipToEquipmentPart();
}

const pliEquipmentItemDesc* pgmItemPartCursor::getPart() const
{
    return pliEquipmentItemDesc::fromItem(m_id.getPart(m_index));
}
} // namespace ZendelGame
