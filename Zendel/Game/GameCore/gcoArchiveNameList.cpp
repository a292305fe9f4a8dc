/*
 * Runs one loop for both directions of a counted name list, the archive's mode deciding whether a
 * name is stored or appended.
 */
#include "Game/GameCore/gcoArchiveNameList.h"

#include "Interfaces/zdiArchive.h"

#include <cstdio>

namespace ZendelGame
{
bool gcoSerializeNameList(Zendel::zdiArchive& archive, const char* countKey, const char* keyFormat,
                          CommonCore::zdVector<CommonCore::zdString>& names)
{
    const bool reading = archive.isReading();
    int32_t count = names.getCount();
    archive.serializeInt(countKey, count);
    if (reading)
        names.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        char key[64];
        std::snprintf(key, sizeof(key), keyFormat, i);
        if (!reading)
        {
            archive.serializeString(key, names[i]);
            continue;
        }
        CommonCore::zdString name;
        // A missing name ends the reading but still answers true: with a count of 5 and only names
        // 0 to 2 present, three remain.
        if (!archive.serializeString(key, name))
            break;
        if (!names.pushBack(name))
            return false;
    }
    return true;
}
} // namespace ZendelGame
