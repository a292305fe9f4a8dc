#pragma once
// pliEffectGraphicModel: a model file shown on the carrier's node;
// "referenceNode" names a node of the model that serves as its reference.

#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
#define pliEffectGraphicModel_FIELDS(F) F(96, referenceNode, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliEffectGraphicModel, pliEffectAttached, 112);
struct pliEffectGraphicModel : pliEffectGraphicModel_Base
{
};
} // namespace ZendelGame
