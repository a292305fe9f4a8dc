/*
 * Matches an event to a file by comparing only the last component of the event's path.
 */
#include "Game/GameCore/gcoLibraryEvent.h"

#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoGameEvent.h"

#include <strings.h>

namespace ZendelGame
{
bool gcoEventNamesFile(const gcoGameEvent& event, const char* fileName)
{
    CommonCore::zdFileName file;
    if (!fileName || !event.getFileName(file) || !static_cast<const char*>(file))
        return false;
    const char* name = file;
    // Either separator moves the start, so "data/maps\a.zli" leaves "a.zli"; a path ending in a
    // separator leaves an empty name.
    for (const char* at = name; *at; ++at)
        if (*at == '/' || *at == '\\')
            name = at + 1;
    return strcasecmp(name, fileName) == 0;
}
} // namespace ZendelGame
