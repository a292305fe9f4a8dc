/*
 * Looks up tags, named lines and units in the current description library and turns ids into
 * display-name keys. The lookups by name or unit start from getCurrent() and give null without a
 * library. resolveLine goes on to findEntry when it meets an entry id, and both name-key functions
 * ask findTag before they build a key from the id itself.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryId.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionTagLibrary, "pliDescriptionTagLibrary")

pliDescriptionTagLibrary* pliDescriptionTagLibrary::getCurrent()
{
    return static_cast<pliDescriptionTagLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliDescriptionTag* pliDescriptionTagLibrary::findTag(const char* name)
{
    // A null name is treated like a missing library, so no lookup key is made from it.
    pliDescriptionTagLibrary* library = name ? getCurrent() : nullptr;
    return library ? library->descriptionTags.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}

pliDescriptionLine* pliDescriptionTagLibrary::findEntry(const char* name)
{
    pliDescriptionTagLibrary* library = name ? getCurrent() : nullptr;
    pliDescriptionLibEntry* entry =
        library ? library->descriptionEntries.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
    return entry && entry->isKindOf(pliDescriptionLine::getStaticMetadata()) ? entry : nullptr;
}

pliDescriptionLine* pliDescriptionTagLibrary::resolveLine(const pliDescriptionEntryBase* entry)
{
    if (!entry)
        return nullptr;
    // A line passed in directly is returned as it is, so this case works with no library loaded.
    if (entry->isKindOf(pliDescriptionLine::getStaticMetadata()))
        return const_cast<pliDescriptionLine*>(static_cast<const pliDescriptionLine*>(entry));
    if (entry->isKindOf(pliDescriptionEntryId::getStaticMetadata()))
        return findEntry(static_cast<const pliDescriptionEntryId*>(entry)->id.get());
    return nullptr;
}

pliDescriptionUnit* pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit unit)
{
    pliDescriptionTagLibrary* library = getCurrent();
    if (!library)
        return nullptr;
    for (pliDescriptionUnit& record : library->descriptionUnits)
        if (record.type.m_value == int32_t(unit))
            return &record;
    return nullptr;
}

void pliDescriptionTagLibrary::getPublicName(const char* id, CommonCore::zdString& out)
{
    if (!id || !id[0])
        return;
    if (const pliDescriptionTag* tag = findTag(id))
    {
        tag->getPublicName(out);
        return;
    }
    // Cleared because the rest is appended. Both "sword" and "#sword" end up as "#SWORD".
    out.clear();
    if (id[0] != '#')
        out += "#";
    out += id;
    CommonCore::zdStringUtil::toUpper(out);
}

const char* pliDescriptionTagLibrary::findPublicName(const char* id, char* buffer, uint32_t size)
{
    if (!id || !id[0] || !buffer)
        return nullptr;
    const pliDescriptionTag* tag = findTag(id);
    // The tag's own text is returned directly and buffer is not written, so a caller must read the
    // returned pointer and not its buffer.
    if (tag && !tag->publicName.isEmpty())
        return tag->publicName.get();
    // A tag's own fallback always begins with "#"; an id without a tag keeps
    // the "#" it begins with.
    const char* name = tag ? tag->getId() : id;
    uint32_t n = 0;
    if (tag || id[0] != '#')
    {
        if (size < 2)
            return nullptr;
        buffer[n++] = '#';
    }
    for (const char* c = name; c && *c; ++c)
    {
        // Keeps a byte free for the terminator. The id "abc" needs 5 bytes for "#ABC"; with size
        // 4, n is 3 at the "c", 3 + 1 reaches 4 and the result is null, with unterminated text
        // left in buffer.
        if (n + 1 >= size)
            return nullptr;
        buffer[n++] = CommonCore::zdStringUtil::toUpper(*c);
    }
    if (n >= size)
        return nullptr;
    buffer[n] = 0;
    return buffer;
}
} // namespace ZendelGame
