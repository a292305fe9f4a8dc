/*
 * Converts an item identifier between pointers into the loaded item library and a text of four ids
 * joined by '#'. parseParts leads from text to parts and leaves the kind to its callers, which
 * turn its answer into RESOLVED or TEXTUAL. buildText and storeText lead back and read only the
 * parts, so after makeTextual has emptied them they give "###". The pointers end with the loaded
 * library, so an identifier that outlives a reload has to be made textual before it and resolved
 * after it.
 */
#include "Play/PlayLibrary/Items/pliItemId.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Interfaces/zdiArchive.h"

#include <cstring>

namespace ZendelGame
{
pliItemId::pliItemId() : m_kind(EMPTY), m_parts{} {}

// A null item still gives a RESOLVED identifier, with four empty parts.
pliItemId::pliItemId(const pliItemDesc* item) : m_kind(RESOLVED), m_parts{item, nullptr, nullptr, nullptr} {}

pliItemId::pliItemId(const char* text) : m_kind(EMPTY), m_parts{}
{
    if (parseParts(text))
    {
        m_kind = RESOLVED;
        return;
    }
    m_kind = TEXTUAL;
    m_text = text;
}

pliItemId::pliItemId(const pliItemId& other) : m_kind(other.m_kind)
{
    for (uint32_t i = 0; i < kPartCount; ++i)
        m_parts[i] = other.m_parts[i];
    if (!other.m_text.isEmpty())
        m_text = other.m_text.c_str();
}

pliItemId& pliItemId::operator=(const pliItemId& other)
{
    if (this == &other)
        return *this;
    m_kind = other.m_kind;
    for (uint32_t i = 0; i < kPartCount; ++i)
        m_parts[i] = other.m_parts[i];
    if (other.m_text.isEmpty())
        m_text.destroy();
    else
        m_text = other.m_text.c_str();
    return *this;
}

void pliItemId::clear()
{
    m_kind = EMPTY;
    for (const pliItemDesc*& part : m_parts)
        part = nullptr;
    m_text.destroy();
}

void pliItemId::addPart(const pliItemDesc* item)
{
    // Storing a null item changes nothing, as the part found is already empty.
    for (const pliItemDesc*& part : m_parts)
    {
        if (!part)
        {
            part = item;
            return;
        }
    }
}

void pliItemId::removePart(uint32_t index)
{
    if (index < kPartCount)
        m_parts[index] = nullptr;
}

bool pliItemId::hasSameParts(const pliItemId& other) const
{
    // Parts compare by place and pointer: the same upgrade in part 1 and in part 2 makes two
    // different identifiers.
    for (uint32_t i = 0; i < kPartCount; ++i)
        if (m_parts[i] != other.m_parts[i])
            return false;
    return true;
}

const char* pliItemId::getIdText() const
{
    if (m_kind == RESOLVED)
        return m_parts[0] ? m_parts[0]->getId() : nullptr;
    return m_text.isEmpty() ? nullptr : m_text.c_str();
}

void pliItemId::buildText(CommonCore::zdString& out) const
{
    // Room for the whole text at once (saves build one for every item they
    // write), rather than a new block for every id and separator.
    uint32_t needed = out.len() + kPartCount - 1 + 1;
    // For "sword" alone and an empty out: 3 separators, 1 terminator and 5 characters make 9, the
    // size of "sword###" with its end.
    for (const pliItemDesc* part : m_parts)
        if (const char* id = part ? part->getId() : nullptr)
            needed += uint32_t(std::strlen(id));
    if (out.getBufsize() < needed)
        out.reserve(needed);
    for (uint32_t i = 0; i < kPartCount; ++i)
    {
        // Separators are written for empty parts too, so that each id keeps its place when parsed
        // again.
        if (i > 0)
            out += "#";
        const char* id = m_parts[i] ? m_parts[i]->getId() : nullptr;
        if (id && id[0])
            out += id;
    }
}

bool pliItemId::storeText(char* room, uint32_t roomSize) const
{
    if (!room || roomSize == 0)
        return false;
    room[0] = '\0';
    size_t length = 0;
    for (uint32_t i = 0; i < kPartCount; ++i)
    {
        const char* id = m_parts[i] ? m_parts[i]->getId() : nullptr;
        const size_t n = id ? std::strlen(id) : 0;
        const size_t separator = i > 0 ? 1 : 0;
        // The >= keeps a byte for the terminator: "sword###" has 8 characters, fails in a room of
        // 8 and fits in one of 9.
        if (length + separator + n >= roomSize)
        {
            room[0] = '\0';
            return false;
        }
        if (separator)
            room[length++] = '#';
        // An empty part passes "" with length 0, because memcpy must not be given a null pointer.
        std::memcpy(room + length, id ? id : "", n);
        length += n;
    }
    room[length] = '\0';
    return true;
}

bool pliItemId::writeText(Zendel::zdiArchive& archive, const char* name)
{
    return !archive.isReading() && archive.serializeString(name, m_text);
}

void pliItemId::makeTextual()
{
    if (m_kind == TEXTUAL)
        return;
    // The text has to be built before the loop below empties the parts it is made from.
    buildText(m_text);
    for (const pliItemDesc*& part : m_parts)
        part = nullptr;
    m_kind = TEXTUAL;
}

void pliItemId::resolve()
{
    if (m_kind == RESOLVED)
        return;
    // An EMPTY identifier has no text to parse, so it fails here and ends up TEXTUAL.
    if (parseParts(m_text.c_str()))
    {
        m_kind = RESOLVED;
        m_text.destroy();
        return;
    }
    m_kind = TEXTUAL;
}

void pliItemId::setText(const char* text)
{
    if (parseParts(text))
    {
        m_kind = RESOLVED;
        return;
    }
    // The text may be our own: copy it before the old buffer goes.
    if (text != m_text.c_str())
        m_text = text;
    m_kind = TEXTUAL;
}

void pliItemId::toUniString(CommonCore::zdUniString& out) const
{
    CommonCore::zdString text;
    buildText(text);
    CommonCore::zdStringUtil::toUniString(text.c_str(), out);
}

bool pliItemId::parseParts(const char* text)
{
    // Emptied before any check, so a failed parse leaves no parts of an earlier item behind.
    for (const pliItemDesc*& part : m_parts)
        part = nullptr;
    if (!text || !text[0] || !pliItemLibrary::getCurrent())
        return false;

    bool result = true;
    uint32_t index = 0;
    const char* cursor = text;
    while (*cursor)
    {
        const char* end = cursor;
        while (*end && *end != '#')
            ++end;
        uint32_t length = uint32_t(end - cursor);
        if (index < kPartCount)
        {
            // An empty field must not reach findItem, where length 0 means the whole rest of the
            // text.
            if (length > 0)
            {
                m_parts[index] = pliItemLibrary::findItem(cursor, length);
                // A miss does not stop the loop: with only "x" unknown, "a#x#b#" sets parts 0 and
                // 2 and returns false.
                if (!m_parts[index])
                    result = false;
            }
            ++index;
        }
        // Steps over a '#', but stays on the terminator so that the loop ends.
        cursor = *end ? end + 1 : end;
    }
    return result;
}

void pliItemId::collectDescriptions(const pliConditionContext& context, pliDescriptionResult& list) const
{
    for (const pliItemDesc* part : m_parts)
        if (part && part->isKindOf(pliEquipmentItemDesc::getStaticMetadata()))
            pliDescriptionResult::evaluateEntries(part->descEntries, context, list);
}
} // namespace ZendelGame
