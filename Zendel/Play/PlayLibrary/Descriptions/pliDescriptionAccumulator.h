#pragma once
// pliDescriptionAccumulator: folds the values found for a description value
// into one. The first value is taken whatever the mode; later ones are
// summed (SUM), ignored (FIRST), taken (LAST), or taken when smaller (MIN) or
// larger (MAX) — ties keep the earlier value. Any other mode only marks that
// a value was seen.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pliDescriptionAccumulator
{
public:
    enum Mode : int32_t
    {
        SUM = 0,
        FIRST = 1,
        LAST = 2,
        MIN = 3,
        MAX = 4,
    };

    explicit pliDescriptionAccumulator(int32_t mode) : m_mode(mode) {}

    void add(float value);

    bool hasValue() const { return m_hasValue; }
    float getValue() const { return m_value; }
    int32_t getMode() const { return m_mode; }

private:
    float m_value = 0.0f;
    bool m_hasValue = false;
    int32_t m_mode;
};
} // namespace ZendelGame
