#pragma once
// pliGCoGraphicController: the graphic component definition of a game actor
// that is not a character: the actor's model and its animation description,
// whose skeleton prefix names the actor's animation files. Served by the
// component "PlayGraphicController".

#include "Play/PlayLibrary/Actions/pliAnimation.h"
#include "Play/PlayLibrary/Characters/pliGameComponent.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"

namespace ZendelGame
{
// Bytes 24 to 31 and 100 to 111 are padding: the model holds a vector and so
// sits on a 16-byte boundary.
#define pliGCoGraphicController_FIELDS(F)                                                                              \
    F(32, model, zdLibSubElement<pliModel>)                                                                            \
    F(80, animation, zdLibSubElement<pliAnimation>)
ZD_LIB_DERIVED_TYPE(pliGCoGraphicController, pliGameComponent, 112);
struct pliGCoGraphicController : pliGCoGraphicController_Base
{
};
} // namespace ZendelGame
