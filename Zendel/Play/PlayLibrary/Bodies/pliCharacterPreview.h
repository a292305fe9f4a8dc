#pragma once
// pliCharacterPreview: how the interface shows one character in a preview
// view: the camera that frames it and the lights that light it, keyed by the
// tag of the character's game-actor definition. Bytes 20 to 31 and 88 to 95
// are padding.

#include "Play/PlayLibrary/World/pliCamera.h"
#include "Play/PlayLibrary/Bodies/pliPreviewLight.h"

namespace ZendelGame
{
#define pliCharacterPreview_FIELDS(F)                                                                                  \
    F(0, tag, zdLibHashEntry)                                                                                          \
    F(32, camera, zdLibSubElement<pliCamera>)                                                                          \
    F(80, lights, zdLibArray<pliPreviewLight>)
ZD_LIB_PLAIN_TYPE(pliCharacterPreview, 96);
struct pliCharacterPreview : pliCharacterPreview_Base
{
    const char* getTag() const { return tag.getName(); }
};
} // namespace ZendelGame
