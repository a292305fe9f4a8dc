/*
 * Defines the item type and finds its on-screen texts through the description library. Each lookup
 * takes the tag id from getDescTagId and searches the library anew, so no tag pointer is kept in
 * the item.
 */
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemDesc, "item")

const char* pliItemDesc::getDescTagId() const { return idDescTag.isEmpty() ? getId() : idDescTag.get(); }

// Null means no item or no tag; an existing tag's key may still be empty.
const char* pliItemDesc::getPublicNameKey(const pliItemDesc* item)
{
    const pliDescriptionTag* tag = item ? pliDescriptionTagLibrary::findTag(item->getDescTagId()) : nullptr;
    return tag ? tag->publicName.get() : nullptr;
}

const char* pliItemDesc::getPublicDescKey(const pliItemDesc* item)
{
    const pliDescriptionTag* tag = item ? pliDescriptionTagLibrary::findTag(item->getDescTagId()) : nullptr;
    return tag ? tag->publicDesc.get() : nullptr;
}

void pliItemDesc::getDescriptionKey(const pliItemDesc* item, CommonCore::zdString& out)
{
    const pliDescriptionTag* tag = item ? pliDescriptionTagLibrary::findTag(item->getDescTagId()) : nullptr;
    // Unlike the two getters above, this one always hands back a text for a missing tag.
    if (tag)
        tag->getPublicDesc(out);
    else
        out = "#EMPTY";
}
} // namespace ZendelGame
