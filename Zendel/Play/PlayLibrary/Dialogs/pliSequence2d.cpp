/*
 * Works out which interface scene plays a picture sequence and hands the sequence's resource files
 * to a resource handler. Both functions accept a null sequence.
 */
#include "Play/PlayLibrary/Dialogs/pliSequence2d.h"

#include "Common/CommonCore/zdResourceHandler.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSequence2d, "sequence2d")

bool pliSequence2d::getGuiFile(const pliSequence2d* sequence, CommonCore::zdString& out)
{
    // Emptied first, so that a null sequence does not leave the caller's old text behind.
    out.reset();
    if (!sequence)
        return false;
    const char* file = sequence->guiFile.get();
    // With no guiFile, the id "intro" gives "intro.gui"; a null id gives ".gui", which is not
    // empty and so still counts as success.
    if (file && file[0])
        out = file;
    else
        out.format("%s.gui", sequence->getId() ? sequence->getId() : "");
    return !out.isEmpty();
}

void pliSequence2d::collectResources(CommonCore::zdResourceHandler& handler, const pliSequence2d* sequence)
{
    if (!sequence)
        return;
    for (uint32_t i = 0; i < sequence->resources.getCount(); ++i)
    {
        const char* file = sequence->resources.at(i)->file.get();
        handler.addResource(file ? file : "");
    }
}
} // namespace ZendelGame
