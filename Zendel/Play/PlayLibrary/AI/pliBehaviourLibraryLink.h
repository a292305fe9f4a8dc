#pragma once
// pliBehaviourLibraryLink: stands in a tree for the behaviour of the
// behaviour library whose "id" it names.

#include "Play/PlayLibrary/AI/pliBehaviourUnconditional.h"

namespace ZendelGame
{
#define pliBehaviourLibraryLink_FIELDS(F) F(24, libEntryId, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliBehaviourLibraryLink, pliBehaviourUnconditional, 28);
struct pliBehaviourLibraryLink : pliBehaviourLibraryLink_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;

    // The library behaviour the link stands for, or null.
    static pliBehaviour* resolve(const pliBehaviourLibraryLink* link);
};
} // namespace ZendelGame
