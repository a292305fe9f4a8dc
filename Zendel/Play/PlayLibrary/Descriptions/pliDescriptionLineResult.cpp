/*
 * Turns a description entry into a line, computed values and flags, and later into text. evaluate
 * resolves the entry, appends the values through evaluateValue and ends with finish, which sets
 * the flags. The two format methods then localise one of the line's keys and put the stored values
 * into it, so they give text only after an evaluation that found a line. The line is held by a
 * bare pointer and read again while formatting, so it has to outlive the result.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLine.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

namespace ZendelGame
{
namespace
{
// Units whose numeric value is compared with its definition's disable value.
bool takesDisableTest(int32_t unit)
{
    // finish deals with ERROR before it asks here. TEXT falls under the default, as its content is
    // in m_text and not in the number.
    switch (unit)
    {
    case pliLibEDecriptionValueUnit_NONE:
    case pliLibEDecriptionValueUnit_ADD:
    case pliLibEDecriptionValueUnit_2DECIMALS:
    case pliLibEDecriptionValueUnit_PERCENT:
    case pliLibEDecriptionValueUnit_PERCENT_ADD:
    case pliLibEDecriptionValueUnit_PERCENT_MULT_ADD:
    case pliLibEDecriptionValueUnit_DISTANCE:
    case pliLibEDecriptionValueUnit_DURATION:
    case pliLibEDecriptionValueUnit_ANGLE:
        return true;
    default:
        return false;
    }
}

// The localisation of a key, then its placeholders substituted.
void localise(const pliDescriptionLineResult& result, const char* key, CommonCore::zdUniString& out)
{
    // The placeholders stand in the localised text, not in the key, so the localisation has to
    // come first.
    gcoGetLocalizedText(key, out);
    result.substituteValues(out);
}
} // namespace

void pliDescriptionLineResult::clearValues() { m_values.clear(); }

void pliDescriptionLineResult::reset()
{
    m_line = nullptr;
    m_flags = -1;
    clearValues();
}

bool pliDescriptionLineResult::assignFrom(const pliDescriptionLineResult& other)
{
    if (this == &other)
        return true;
    const int32_t count = other.m_values.getCount();
    if (count > m_values.getCapacity())
    {
        if (!m_values.assign(other.m_values))
            return false;
    }
    else
    {
        // Existing values are reused in place. With 3 values held and 2 to copy, one is popped and
        // two are overwritten; with 1 held and 3 to copy, one is overwritten and two are pushed.
        while (m_values.getCount() > count)
            m_values.popBack();
        for (int32_t i = 0; i < count; ++i)
            if (i < m_values.getCount())
                m_values[i] = other.m_values[i];
            else if (!m_values.pushBack(other.m_values[i]))
                return false;
    }
    // Line and flags change only once the values are all in, so a refused copy keeps the old ones.
    m_line = other.m_line;
    m_flags = other.m_flags;
    return true;
}

void pliDescriptionLineResult::evaluate(const pliDescriptionEntryBase* entry, const pliConditionContext& context)
{
    m_line = nullptr;
    clearValues();
    m_flags = -1;
    const pliDescriptionLine* line = pliDescriptionTagLibrary::resolveLine(entry);
    // finish is skipped here, which is why the flags stay -1; kNoLine appears when finish itself
    // runs on a result without line.
    if (!line)
        return;
    m_line = line;
    for (uint32_t i = 0; i < line->values.getCount(); ++i)
        evaluateValue(line->values.at(i), context);
    finish(context);
}

void pliDescriptionLineResult::evaluateValue(const pliDescriptionValueBase* definition,
                                             const pliConditionContext& context)
{
    // Computing into a separate value keeps the list untouched when the definition yields nothing.
    pliDescriptionValueResult fresh;
    if (pliDescriptionValueBase::compute(definition, context, fresh))
        m_values.pushBack(fresh);
}

void pliDescriptionLineResult::finish(const pliConditionContext& context)
{
    // The flags must be assigned before bits are added, because -1 has every bit set already. A
    // line without values whose condition fails ends with 2 + 8 = 10.
    m_flags = m_line ? 0 : kNoLine;
    if (m_values.isEmpty())
        m_flags |= kNoValue;
    for (int32_t i = 0; i < m_values.getCount(); ++i)
    {
        const pliDescriptionValueResult& value = m_values[i];
        if (value.m_unit == pliLibEDecriptionValueUnit_ERROR)
        {
            m_flags |= kValueDisabled;
            continue;
        }
        const pliDescriptionValueBase* definition =
            m_line ? m_line->values.at(uint32_t(i)) : static_cast<const pliDescriptionValueBase*>(nullptr);
        if (definition && takesDisableTest(value.m_unit) && value.m_value == float(definition->disableValue))
            m_flags |= kValueDisabled;
    }
    if (m_line && m_line->conditionSet.get())
    {
        const pliCommandCondition* condition = pliCommandCondition::fromElement(m_line->conditionSet.get());
        // The check gets its own copy, so a change to the context's pointers or parameter list
        // stays out of the caller's. A set that is no condition counts as failing.
        pliConditionContext copy(context);
        if (!condition || !pliCommandCondition::check(condition, copy, nullptr))
            m_flags |= kConditionFails;
    }
}

bool pliDescriptionLineResult::formatText(CommonCore::zdUniString& out) const
{
    const char* key = m_line ? m_line->text.get() : nullptr;
    if (!key || !key[0])
        return false;
    localise(*this, key, out);
    return true;
}

bool pliDescriptionLineResult::formatMainValueText(CommonCore::zdUniString& out) const
{
    if (!m_line)
        return false;
    const char* key = m_line->mainValueText.get();
    if (!key || !key[0])
    {
        if (out.getCapacity() > 0)
            out.clear();
        else
            out.set(u"");
    }
    else
        localise(*this, key, out);
    return true;
}

bool pliDescriptionLineResult::parsePlaceholder(const char16_t* at, uint32_t& index, uint32_t& length)
{
    static constexpr char16_t kWord[] = u"@VALUE";
    uint32_t n = 0;
    // The first mismatch ends the comparison, so a text that stops inside the word is not read
    // past its terminator.
    for (; kWord[n]; ++n)
        if (at[n] != kWord[n])
            return false;
    uint32_t digits = 0;
    uint64_t value = 0;
    // Once the value exceeds 32 bits it stops growing, which rules out overflow, while its digits
    // still count towards the length. "@VALUE12" gives index 12 and length 8; "@VALUE4294967296"
    // gives index 0xFFFFFFFF, which is above any possible value count.
    for (; at[n + digits] >= u'0' && at[n + digits] <= u'9'; ++digits)
        if (value <= 0xFFFFFFFFull)
            value = value * 10 + uint64_t(at[n + digits] - u'0');
    if (!digits)
        return false;
    index = value > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(value);
    length = n + digits;
    return true;
}

bool pliDescriptionLineResult::replacePlaceholder(CommonCore::zdUniString& text, uint32_t at, uint32_t length,
                                                  const CommonCore::zdUniString& insert)
{
    const uint32_t total = text.len();
    // The second test subtracts because at + length could wrap around.
    if (at > total || length > total - at)
        return false;
    const uint32_t rest = total - at - length;
    // The new text is built apart and moved in at the end, so a failure leaves the old one whole.
    // For "a@VALUE0b" with at 1, length 7 and insert "50", rest is 1 and the result "a50b" has 1 +
    // 2 + 1 characters. The length comparison is what detects a failed append.
    CommonCore::zdUniString out;
    if (!out.copy(text.c_str(), at))
        return false;
    out.append(insert.c_str(), int(insert.len()));
    out.append(text.c_str() + at + length, int(rest));
    if (out.len() != at + insert.len() + rest)
        return false; // the host refused the memory
    text = static_cast<CommonCore::zdUniString&&>(out);
    return true;
}

void pliDescriptionLineResult::substituteValues(CommonCore::zdUniString& text) const
{
    if (text.isEmpty() || m_values.isEmpty())
        return;
    // The position stays put after a replacement, so the inserted text is scanned next. With the
    // values "5" and "10", "@VALUE0 / @VALUE1" first becomes "5 / @VALUE1", then the scan reaches
    // position 4 and yields "5 / 10".
    uint32_t at = 0;
    uint32_t replaced = 0;
    while (at < text.len())
    {
        if (text[at] != u'@')
        {
            ++at;
            continue;
        }
        uint32_t index = 0;
        uint32_t length = 0;
        if (!parsePlaceholder(text.c_str() + at, index, length) || index >= uint32_t(m_values.getCount()) ||
            replaced == kMaxSubstitutions)
            return;
        CommonCore::zdUniString value;
        m_values[int32_t(index)].format(value);
        if (!replacePlaceholder(text, at, length, value))
            return;
        ++replaced;
    }
}

pliDescriptionLineResult pliDescriptionLineResult::copyAsNeutral(const pliDescriptionLineResult& source)
{
    // Neutralising works on the copy, so the source keeps its first value and its text.
    pliDescriptionLineResult copy(source);
    copy.neutraliseFirstValue();
    return copy;
}

bool pliDescriptionLineResult::assignAsNeutral(const pliDescriptionLineResult& source)
{
    if (!assignFrom(source))
        return false;
    neutraliseFirstValue();
    return true;
}

// The flags stay as copied and so describe the source's values. A first value of 1.25 becomes 1
// under PERCENT_MULT_ADD, while 12 under ADD becomes 0; later values are kept.
void pliDescriptionLineResult::neutraliseFirstValue()
{
    if (m_values.isEmpty())
        return;
    pliDescriptionValueResult& first = m_values[0];
    if (first.m_unit == pliLibEDecriptionValueUnit_PERCENT_MULT_ADD)
        first.m_value = 1.0f;
    else if (first.m_unit == pliLibEDecriptionValueUnit_TEXT)
        first.m_text.reset();
    else if (first.m_unit != pliLibEDecriptionValueUnit_ERROR)
        first.m_value = 0.0f;
}
} // namespace ZendelGame
