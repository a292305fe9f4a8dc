#pragma once
// pliInteraction: one interaction a game actor offers (its name key, kind,
// validation, conditions, commands and markers). The interaction controller
// builds its run-time interactions from these records; the game-actor
// definitions only carry them, as 44-byte records one after another.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The fields after the type word belong to the interaction controller's
// definitions; until they are declared here the record carries them as
// opaque words, copied and loaded unchanged.
#define pliInteraction_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(pliInteraction, 44);
struct pliInteraction : pliInteraction_Base
{
    uint32_t m_fields[10];
};
} // namespace ZendelGame
