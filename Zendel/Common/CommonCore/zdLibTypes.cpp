/*
 * Gives text fields owned copies and sets a key's text together with its hash.
 */
#include "Common/CommonCore/zdLibTypes.h"

#include "Common/CommonCore/zdNameHash.h"

namespace CommonCore
{
namespace
{
const char* const kLibTypesSource = "commoncore\\zdLibTypes";
}

bool zdLibString::assign(const char* text)
{
    char* copy = nullptr;
    if (text)
    {
        size_t length = std::strlen(text);
        // Keeps length + 1 within 32 bits: 0xFFFFFFFF would wrap to 0.
        if (length >= 0xFFFFFFFFu)
            return false;
        copy = memoryStringAlloc(static_cast<uint32_t>(length + 1), kLibTypesSource, __LINE__, "String");
        if (!copy)
            return false;
        std::memcpy(copy, text, length + 1);
    }
    // Freed only once the copy exists, so `text` may be the field's own current text.
    release();
    set(copy);
    return true;
}

void zdLibString::release()
{
    memoryStringFree(const_cast<char*>(get()), kLibTypesSource, __LINE__);
    m_offset = 0;
}

void zdLibHashEntry::setName(const char* text)
{
    m_name.set(text);
    m_hash = nameHash(text);
}
} // namespace CommonCore
