#pragma once
// pliDescriptionValueResult: one computed value of a description line: a
// number in the unit of its definition, or a localisation key (unit TEXT), or
// no value at all (unit ERROR, value the largest float). Owned by the line
// result that holds it.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionValueUnit.h"

namespace ZendelGame
{
class pliDescriptionValueResult
{
public:
    // The largest finite float: the value of a result without value.
    static constexpr float kNoValue = 3.4028235e38f;

    pliDescriptionValueResult() = default;
    // Value, unit and an exact-size copy of the text.
    pliDescriptionValueResult(const pliDescriptionValueResult& other);
    // Value, unit and the text, written into the room of the text held when
    // it fits (an empty text keeps the room too).
    pliDescriptionValueResult& operator=(const pliDescriptionValueResult& other);

    // Value 0, an empty text and the unit: the state before a computation.
    void reset(int32_t unit);
    // Unit ERROR and the largest float; the text stays.
    void setNoValue();
    bool hasValue() const { return m_unit != pliLibEDecriptionValueUnit_ERROR; }

    // The value's text in the host's language: the localised key for unit
    // TEXT, "ERROR" for ERROR, else (value + additioner) x multiplier printed
    // with the unit record's number format between the localised sign
    // prefix and suffix. Without a unit record: "%0.3f", no offset, no
    // prefix or suffix. A record format that is not one floating conversion
    // is not used: the fallback format prints the number instead.
    void format(CommonCore::zdUniString& out) const;
    // True for a printf format with exactly one floating conversion (flags,
    // width and precision as digits, no '*') and any "%%".
    static bool isNumberFormat(const char* format);

    float m_value = 0.0f;
    CommonCore::zdString m_text;
    int32_t m_unit = pliLibEDecriptionValueUnit_NONE;
};
} // namespace ZendelGame
