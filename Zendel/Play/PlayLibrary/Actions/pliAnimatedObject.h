#pragma once
// pliAnimatedObject: an object that only plays its animation when used. It adds no
// field to pliInteractiveObject; its own type is what the actors test.

#include "Play/PlayLibrary/World/pliInteractiveObject.h"

namespace ZendelGame
{
#define pliAnimatedObject_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliAnimatedObject, pliInteractiveObject, 100);
struct pliAnimatedObject : pliAnimatedObject_Base
{
};
} // namespace ZendelGame
