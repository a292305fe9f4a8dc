#pragma once
// pliEffectPay: an effect set run as a payment.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
#define pliEffectPay_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectPay, pliEffectSet, 56);
struct pliEffectPay : pliEffectPay_Base
{
};
} // namespace ZendelGame
