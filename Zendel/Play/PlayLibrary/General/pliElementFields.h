#pragma once
// pliElementFields: a record's fields found by their declared name through
// its type's metadata (its own level, then up the parents). Code that reads a
// few fields of a kind declared elsewhere (the dialogue-launching commands
// a dialogue's resource collection follows, the commands level data of old
// versions becomes) uses it instead of the kind's record.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdLibAttributeMetadata;
struct zdLibBaseElement;
} // namespace CommonCore

namespace ZendelGame
{
class pliElementFields
{
public:
    // The text of a text or file-name field of that name; null when the
    // field is missing, null or of another kind.
    static const char* readText(const CommonCore::zdLibBaseElement* element, const char* fieldName);
    // The value of an integer or enumeration field of that name; `fallback`
    // when there is none.
    static int32_t readInt(const CommonCore::zdLibBaseElement* element, const char* fieldName, int32_t fallback);
    // Assigns a text or file-name field of that name; false when there is none.
    static bool assignText(CommonCore::zdLibBaseElement* element, const char* fieldName, const char* text);

private:
    static const CommonCore::zdLibAttributeMetadata* find(const CommonCore::zdLibBaseElement* element,
                                                          const char* fieldName);
};
} // namespace ZendelGame
