#include "Play/PlayMain/pmaSaveHeader.h"

#include <cstring>

namespace ZendelGame
{
void pmaSaveHeader::clear()
{
    // Whole fields, not only their first unit: the header goes into the save
    // as it is, and what an earlier name left behind would make two saves of
    // one game differ.
    std::memset(label, 0, sizeof(label));
    level = 0;
    std::memset(levelName, 0, sizeof(levelName));
    playTime = 0;
    difficulty = 0;
}

void pmaSaveHeader::setLevelName(const char* worldName)
{
    std::memset(levelName, 0, sizeof(levelName));
    if (!worldName)
        return;
    size_t length = std::strlen(worldName);
    // The extension is the part after the last dot of the last path part.
    for (size_t i = length; i > 0; --i)
    {
        const char c = worldName[i - 1];
        if (c == '/' || c == '\\')
            break;
        if (c == '.')
        {
            length = i - 1;
            break;
        }
    }
    std::memcpy(levelName, worldName, length < kLevelNameCapacity - 1 ? length : kLevelNameCapacity - 1);
}
} // namespace ZendelGame
