#pragma once
// pgmItemPartCursor: a walk over the parts of an item identifier that are
// equipment items (the base item and the upgrades crafted onto it), skipping
// empty parts and parts of other kinds; with the all-parts mode it stops on
// every part. The cursor keeps its own copy of the identifier.

#include "Play/PlayLibrary/Items/pliItemId.h"

namespace ZendelGame
{
struct pliEquipmentItemDesc;

class pgmItemPartCursor
{
public:
    // Starts at part 0 and skips to the first equipment part (mode true:
    // stays on every part).
    pgmItemPartCursor(const pliItemId& id, bool mode);

    // Stays on the current part when it is an equipment part, else moves to
    // the next one; at most to the part count, where the walk ends.
    void skipToEquipmentPart();
    // Moves on by one part, then skips to the next equipment part.
    void next();

    bool isValid() const { return m_index < pliItemId::getPartCount(); }
    uint32_t getIndex() const { return m_index; }
    bool getMode() const { return m_mode; }
    // The equipment item of the current part, null at the end.
    const pliEquipmentItemDesc* getPart() const;

private:
    pliItemId m_id;
    uint32_t m_index;
    bool m_mode;
};
} // namespace ZendelGame
