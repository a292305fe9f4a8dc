#pragma once
// pliSampleSubItemChild: a record derived from pliSampleSubItemBase with no
// field of its own: only its type tells it apart.

#include "Play/PlayLibrary/General/pliSampleSubItemBase.h"

namespace ZendelGame
{
#define pliSampleSubItemChild_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliSampleSubItemChild, pliSampleSubItemBase, 12);
struct pliSampleSubItemChild : pliSampleSubItemChild_Base
{
};
} // namespace ZendelGame
