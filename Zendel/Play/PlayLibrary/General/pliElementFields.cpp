/*
 * Reads and writes record fields by name, using the kind and byte offset in the type's metadata.
 * Each public method first calls find, then checks the field's kind, and only then touches the
 * memory through fieldAt.
 */
#include "Play/PlayLibrary/General/pliElementFields.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibTypes.h"

#include <cstring>

namespace ZendelGame
{
const CommonCore::zdLibAttributeMetadata* pliElementFields::find(const CommonCore::zdLibBaseElement* element,
                                                                 const char* fieldName)
{
    if (!element || !fieldName)
        return nullptr;
    // Starts at the element's own type, so a field redeclared there hides a parent's field of the
    // same name.
    for (const CommonCore::zdLibElementMetadata* type = element->getMetadata(); type; type = type->getParent())
    {
        for (const CommonCore::zdLibAttributeMetadata* field = type->getAttributes(); field; field = field->getNext())
        {
            // Fields without a name are skipped, since strcmp must not be given null.
            if (field->getName() && std::strcmp(field->getName(), fieldName) == 0)
                return field;
        }
    }
    return nullptr;
}

namespace
{
// Accepts null, so callers can pass the result of find directly. Both kinds are accessed as a
// zdLibString.
bool isText(const CommonCore::zdLibAttributeMetadata* field)
{
    return field && (field->getKind() == CommonCore::zdLibEAttributeKind::String ||
                     field->getKind() == CommonCore::zdLibEAttributeKind::FileName);
}

// Keeps the constness of the element while stepping over bytes. The kind must be checked
// beforehand, as the cast itself checks nothing.
template <typename T, typename Element> T* fieldAt(Element* element, const CommonCore::zdLibAttributeMetadata* field)
{
    using Byte = std::conditional_t<std::is_const_v<Element>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(element) + field->getOffset());
}
} // namespace

const char* pliElementFields::readText(const CommonCore::zdLibBaseElement* element, const char* fieldName)
{
    const CommonCore::zdLibAttributeMetadata* field = find(element, fieldName);
    return isText(field) ? fieldAt<const CommonCore::zdLibString>(element, field)->get() : nullptr;
}

int32_t pliElementFields::readInt(const CommonCore::zdLibBaseElement* element, const char* fieldName, int32_t fallback)
{
    const CommonCore::zdLibAttributeMetadata* field = find(element, fieldName);
    if (!field || (field->getKind() != CommonCore::zdLibEAttributeKind::Int &&
                   field->getKind() != CommonCore::zdLibEAttributeKind::Enum))
        return fallback;
    int32_t value = 0;
    // Copies the four bytes rather than reading them through an int32_t pointer, which also serves
    // enumerations without breaking the aliasing rules.
    std::memcpy(&value, fieldAt<const uint8_t>(element, field), sizeof value);
    return value;
}

bool pliElementFields::assignText(CommonCore::zdLibBaseElement* element, const char* fieldName, const char* text)
{
    const CommonCore::zdLibAttributeMetadata* field = find(element, fieldName);
    // The && stops before fieldAt when there is no text field; otherwise the result is that of
    // assign.
    return isText(field) && fieldAt<CommonCore::zdLibString>(element, field)->assign(text);
}
} // namespace ZendelGame
