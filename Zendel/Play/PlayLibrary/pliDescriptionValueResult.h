#pragma once
// pliDescriptionValueResult: one computed value of a description line: a
// number in the unit of its definition, or a localisation key (unit TEXT), or
// no value at all (unit ERROR, value the largest float). Owned by the line
// result that holds it.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/pliLibEDecriptionValueUnit.h"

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
    pliDescriptionValueResult& operator=(const pliDescriptionValueResult& other);

    // Value 0, an empty text and the unit: the state before a computation.
    void reset(int32_t unit);
    // Unit ERROR and the largest float; the text stays.
    void setNoValue();
    bool hasValue() const { return m_unit != pliLibEDecriptionValueUnit_ERROR; }

    float m_value = 0.0f;
    CommonCore::zdString m_text;
    int32_t m_unit = pliLibEDecriptionValueUnit_NONE;
};
} // namespace ZendelGame
