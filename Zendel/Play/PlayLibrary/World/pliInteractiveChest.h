#pragma once
// pliInteractiveChest: a chest; the object opens and is looted through its interactions. It adds no
// field to pliInteractiveObject; its own type is what the actors test.

#include "Play/PlayLibrary/World/pliInteractiveObject.h"

namespace ZendelGame
{
#define pliInteractiveChest_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliInteractiveChest, pliInteractiveObject, 100);
struct pliInteractiveChest : pliInteractiveChest_Base
{
};
} // namespace ZendelGame
