#include "Game/GameCinematic/gciCutHandleInfoHelper.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrack.h"

namespace ZendelGame
{
namespace
{
void renumber(int32_t& reference, int32_t index, int32_t replacement)
{
    if (reference == index)
        reference = replacement;
    else if (reference > index)
        --reference;
}
} // namespace

void gciCutHandleInfoHelper::removeHandleInfo(gciCutscene& cutscene, int32_t index, int32_t replacement)
{
    if (!cutscene.getHandleInfo(index))
        return;
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
    {
        if (!object)
            continue;
        renumber(object->ResCutObjID, index, replacement);
        for (gciTrack* track : object->getTracks())
            if (track)
                renumber(track->ResCutObjID, index, replacement);
    }
    for (int32_t i = cutscene.getHandleCount() - 1; i >= 0; --i)
        if (gciHandleInfo* handle = cutscene.getHandleInfo(i))
            renumber(handle->EngineResID, index, replacement);
    cutscene.removeHandleInfoAt(index);
}
} // namespace ZendelGame
