/*
 * Declares a 16-byte plain record through the field-list macro, which the type macro below it
 * turns into the base struct.
 */
#pragma once
// pliSampleMultiSubItem: a plain record embedding two sample sub-items.

#include "Play/PlayLibrary/General/pliSampleSubItem.h"

namespace ZendelGame
{
// Each embedded pliSampleSubItem takes 8 bytes, so sub2 starts at 8 and the record ends at 16.
#define pliSampleMultiSubItem_FIELDS(F)                                                                                \
    F(0, sub1, zdLibSubElement<pliSampleSubItem>)                                                                      \
    F(8, sub2, zdLibSubElement<pliSampleSubItem>)
ZD_LIB_PLAIN_TYPE(pliSampleMultiSubItem, 16);
struct pliSampleMultiSubItem : pliSampleMultiSubItem_Base
{
};
} // namespace ZendelGame
