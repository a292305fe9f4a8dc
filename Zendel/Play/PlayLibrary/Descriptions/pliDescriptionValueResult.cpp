/*
 * Holds a computed description value and turns it into display text. The unit steers everything:
 * reset() sets it before a computation, setNoValue() replaces it with ERROR, and format() reads it
 * to choose between a text lookup, the word "ERROR" and a printed number. For numbers, format()
 * takes offset, factor, affixes and printf format from the unit record, and isNumberFormat()
 * checks that format before it is used.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

#include <cstring>

namespace ZendelGame
{
pliDescriptionValueResult::pliDescriptionValueResult(const pliDescriptionValueResult& other)
    : m_value(other.m_value), m_unit(other.m_unit)
{
    if (!other.m_text.isEmpty())
        m_text = other.m_text.c_str();
}

pliDescriptionValueResult& pliDescriptionValueResult::operator=(const pliDescriptionValueResult& other)
{
    // Without this test, self-assignment would hand the string its own characters as the source.
    if (this == &other)
        return *this;
    m_value = other.m_value;
    m_unit = other.m_unit;
    m_text.assignKeepingRoom(other.m_text.c_str());
    return *this;
}

void pliDescriptionValueResult::reset(int32_t unit)
{
    m_value = 0.0f;
    m_text.destroy();
    m_unit = unit;
}

void pliDescriptionValueResult::setNoValue()
{
    // hasValue() looks at the unit alone; the number is only a marker.
    m_unit = pliLibEDecriptionValueUnit_ERROR;
    m_value = kNoValue;
}
} // namespace ZendelGame

namespace ZendelGame
{
namespace
{
void appendLocalised(CommonCore::zdUniString& out, const char* key)
{
    if (!key || !key[0])
        return;
    CommonCore::zdUniString text;
    gcoGetLocalizedText(key, text);
    if (!text.isEmpty())
        out.append(text.c_str(), int(text.len()));
}
} // namespace

// Guards the printf call in format(), which passes exactly one double. "%5.1f%%" is accepted;
// "%d", "%s", "%lf" and "%f %f" are not, nor is a text without a conversion.
bool pliDescriptionValueResult::isNumberFormat(const char* format)
{
    if (!format)
        return false;
    int conversions = 0;
    for (const char* c = format; *c; ++c)
    {
        if (*c != '%')
            continue;
        ++c;
        if (*c == '%')
            continue;
        while (*c == '-' || *c == '+' || *c == ' ' || *c == '#' || *c == '0')
            ++c;
        while (*c >= '0' && *c <= '9')
            ++c;
        if (*c == '.')
        {
            ++c;
            while (*c >= '0' && *c <= '9')
                ++c;
        }
        // The test for the terminator has to come first: strchr also finds the closing zero of its
        // search string, so a format ending in a lone "%" would otherwise pass.
        if (!*c || !std::strchr("fFeEgGaA", *c))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

void pliDescriptionValueResult::format(CommonCore::zdUniString& out) const
{
    out.set(u"");
    if (m_unit == pliLibEDecriptionValueUnit_TEXT)
    {
        gcoGetLocalizedText(m_text.c_str(), out);
        return;
    }
    if (m_unit == pliLibEDecriptionValueUnit_ERROR)
    {
        out.set(u"ERROR");
        return;
    }
    const pliDescriptionUnit* unit = pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit(m_unit));
    const float additioner = unit ? float(unit->additioner) : 0.0f;
    const float multiplier = unit ? float(unit->multiplier) : 1.0f;
    // The offset is applied before the factor: with an additioner of -1 and a multiplier of 100, a
    // value of 1.25 becomes 25.
    const float x = (m_value + additioner) * multiplier;
    // The sign is taken after scaling, so 0.75 with the same record is -25 and gets the negative
    // prefix. Zero counts as positive.
    if (unit)
        appendLocalised(out, x >= 0.0f ? unit->prefixPos.get() : unit->prefixNeg.get());
    const char* numberFormat = unit && isNumberFormat(unit->format.get()) ? unit->format.get() : "%0.3f";
    CommonCore::zdString number;
    number.format(numberFormat, double(x));
    // The cast to unsigned char keeps bytes above 127 from being sign-extended when widened to
    // char16_t.
    for (const char* c = number.c_str(); c && *c; ++c)
        out.appendChar(char16_t(static_cast<unsigned char>(*c)));
    if (unit)
        appendLocalised(out, unit->suffix.get());
}
} // namespace ZendelGame
