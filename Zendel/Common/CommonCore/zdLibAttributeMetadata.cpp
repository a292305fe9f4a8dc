#include "Common/CommonCore/zdLibAttributeMetadata.h"

#include "Common/CommonCore/zdLibElementMetadata.h"

namespace CommonCore
{
zdLibAttributeMetadata::zdLibAttributeMetadata(zdLibElementMetadata* owner, uint32_t offset, zdLibEAttributeKind kind,
                                               uint32_t width)
    : m_offset(offset), m_width(width), m_kind(kind)
{
    if (owner)
        owner->addAttribute(this);
}

namespace zdLibDetail
{
bool initOptionalText(void* field, const char* text)
{
    zdLibString* string = static_cast<zdLibString*>(field);
    string->m_offset = 0;
    size_t length = std::strlen(text);
    char* copy = memoryStringAlloc(static_cast<uint32_t>(length + 1), "commoncore\\zdLibTypes", __LINE__, "String");
    if (!copy)
        return false;
    std::memcpy(copy, text, length + 1);
    string->set(copy);
    return true;
}

void releaseText(void* field)
{
    zdLibString* string = static_cast<zdLibString*>(field);
    // A null text is handed to the free routine unchanged, like any other.
    memoryStringFree(const_cast<char*>(string->get()), "commoncore\\zdLibTypes", __LINE__);
    string->m_offset = 0;
}

void releaseEmbedded(void* field, const zdLibTarget& target)
{
    const zdLibElementMetadata* type = target.metadata;
    if (target.isVirtual)
    {
        // A virtual record in place may carry a type derived from the field's
        // own (when one of that size fits); its installed type then says
        // which fields it has. Zero or an unknown word: the field's own type.
        const zdLibElementMetadata* installed =
            zdLibElementMetadata::findByTypeId(static_cast<const zdLibBaseElement*>(field)->m_type);
        if (installed && installed->getSize() <= target.size && (!type || installed->isKindOf(type)))
            type = installed;
    }
    if (type)
        const_cast<zdLibElementMetadata*>(type)->releaseInstance(field);
}
} // namespace zdLibDetail
} // namespace CommonCore
