#pragma once
// pliInteractiveCrossObject: a passage a character crosses (a window, a gap),
// with the markers of its way in and of its way out.

#include "Play/PlayLibrary/World/pliCrossObjectWay.h"
#include "Play/PlayLibrary/World/pliInteractiveObject.h"

namespace ZendelGame
{
#define pliInteractiveCrossObject_FIELDS(F)                                                                            \
    F(100, wayIn, zdLibSubElement<pliCrossObjectWay>)                                                                  \
    F(108, wayOut, zdLibSubElement<pliCrossObjectWay>)
ZD_LIB_DERIVED_TYPE(pliInteractiveCrossObject, pliInteractiveObject, 116);
struct pliInteractiveCrossObject : pliInteractiveCrossObject_Base
{
};
} // namespace ZendelGame
