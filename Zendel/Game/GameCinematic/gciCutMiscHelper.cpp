#include "Game/GameCinematic/gciCutMiscHelper.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr uint32_t kSuffixLength = 11;

bool hasLegacySuffix(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    if (length < kSuffixLength)
        return false;
    const char* suffix = name + length - kSuffixLength;
    return std::strcmp(suffix, "(CutMaster)") == 0 || std::strcmp(suffix, "(CutCamera)") == 0;
}

const char* textOf(const gciHandleInfo& handle) { return handle.Str1.c_str() ? handle.Str1.c_str() : ""; }
} // namespace

void gciCutMiscHelper::sortAllKeys(gciCutscene& cutscene)
{
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
        if (object)
            for (gciTrack* track : object->getTracks())
                if (track)
                    track->sortKeys();
}

void gciCutMiscHelper::mergeLegacyHandles(gciCutscene& cutscene)
{
    int32_t i = 0;
    while (i < cutscene.getHandleCount())
    {
        const gciHandleInfo* handle = cutscene.getHandleInfo(i);
        if (!handle || handle->CreateInstance || !hasLegacySuffix(textOf(*handle)))
        {
            ++i;
            continue;
        }
        const char* name = textOf(*handle);
        int32_t replacement = -1;
        for (int32_t j = 0; j < i; ++j)
        {
            const gciHandleInfo* earlier = cutscene.getHandleInfo(j);
            const char* prefix = earlier ? textOf(*earlier) : nullptr;
            if (prefix && std::strncmp(name, prefix, std::strlen(prefix)) == 0)
                replacement = j;
        }
        // The record now at i is examined next.
        gciCutHandleInfoHelper::removeHandleInfo(cutscene, i, replacement);
    }
}

void gciCutMiscHelper::migrateInterpolationTypes(gciCutscene& cutscene)
{
    sortAllKeys(cutscene);
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
    {
        if (!object)
            continue;
        for (gciTrack* track : object->getTracks())
        {
            if (!track || !track->isKindOf(&gciTrackInterpolation::s_classDefinition))
                continue;
            uint32_t previous = gciKeyInterpolation::kStep;
            for (gciKey* key : track->getKeys())
                if (gciKeyInterpolation* value = gcoInstanceAs<gciKeyInterpolation>(key))
                {
                    const uint32_t own = value->getInterpolationType();
                    value->setInterpolationType(previous);
                    previous = own;
                }
        }
    }
}
} // namespace ZendelGame
