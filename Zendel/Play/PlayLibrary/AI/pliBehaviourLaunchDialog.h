/*
 * Declares a conditional behaviour record with two required strings and the runtime class that
 * goes with it.
 */
#pragma once
// pliBehaviourLaunchDialog: the named character starts the named dialogue.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"

namespace ZendelGame
{
// The first number is the byte offset: four bytes each at 28 and 32 give the size of 36 below.
#define pliBehaviourLaunchDialog_FIELDS(F)                                                                             \
    F(28, charName, zdLibString, Required)                                                                             \
    F(32, dialogName, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliBehaviourLaunchDialog, pliBehaviourConditional, 36);
struct pliBehaviourLaunchDialog : pliBehaviourLaunchDialog_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
