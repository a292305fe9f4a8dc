/*
 * Implements the string over single blocks from the string allocator, with length and capacity
 * both counted in bytes including the terminator. Assignments end in assignChars, which takes a
 * new exact block, or in assignInRoom, which reuses the held one; the += operators and append go
 * through peq, which grows through internalReserve. Code that replaces the buffer allocates first,
 * copies next and frees the old block last, so a refusal changes nothing and arguments may point
 * into the old text. Comparisons and searches work on the raw buffer and handle a null one
 * separately.
 */
#include "Common/CommonCore/zdString.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace CommonCore
{
namespace
{
const char* const kStringSource = "CommonCore\\zdString";
const char* const kStringTag = "String";

char* allocChars(uint32_t size, uint32_t line) { return memoryStringAlloc(size, kStringSource, line, kStringTag); }

uint32_t stringTextLen(const char* text) { return text ? static_cast<uint32_t>(strlen(text)) : 0; }

// The prefix and suffix tests, each with an exact or a case-folding compare.
using CompareN = int (*)(const char*, const char*, size_t);

// The compare stops at the buffer's terminator, so a buffer shorter than text simply differs. An
// empty text is a prefix of any buffer that is not null.
bool startsWithText(const char* buffer, const char* text, CompareN compare)
{
    if (!buffer || !text)
        return false;
    return compare(buffer, text, strlen(text)) == 0;
}

// True when either text is a prefix of the other.
bool prefixOfEither(const char* buffer, uint32_t length, const char* text, CompareN compare)
{
    if (text == buffer)
        return true;
    if (!text || !buffer)
        return false;
    // Only the shorter length is compared: "ab" against "abc" compares two characters and matches,
    // whichever side is the shorter one. With an empty text on either side n is 0, which also
    // matches.
    size_t n = strlen(text);
    if (n > length)
        n = length;
    return compare(buffer, text, n) == 0;
}

bool endsWithText(const char* buffer, uint32_t length, const char* text, CompareN compare)
{
    if (!buffer || !text)
        return false;
    size_t n = strlen(text);
    if (n > length)
        return false;
    // For "hello" and "lo" the compare starts at 5 - 2 = 3. The length test above keeps this
    // offset from going below zero.
    return compare(buffer + length - n, text, n) == 0;
}
} // namespace

// --- construction and assignment -------------------------------------------

zdString::zdString() : m_buffer(nullptr), m_length(0), m_capacity(0) {}

// Delegating to the default constructor first gives assignChars a valid empty state to replace,
// and leaves that state in place when the block is refused.
zdString::zdString(const char* text) : zdString()
{
    uint32_t n = stringTextLen(text);
    if (n)
        assignChars(text, n);
}

zdString::zdString(const char* text, uint32_t n) : zdString() { copy(text, n); }

zdString::zdString(const zdString& other) : zdString()
{
    // A text whose first character is zero, as resize can produce, is copied as the empty state
    // whatever its length.
    if (other.m_length > 1 && other.m_buffer && other.m_buffer[0])
        assignChars(other.m_buffer, other.m_length - 1);
}

zdString::zdString(zdString&& other) noexcept
    : m_buffer(other.m_buffer), m_length(other.m_length), m_capacity(other.m_capacity)
{
    // The source must let go of the block, or its destructor would free it a second time.
    other.m_buffer = nullptr;
    other.m_length = other.m_capacity = 0;
}

zdString& zdString::operator=(zdString&& other) noexcept
{
    // Moving a string onto itself would otherwise free the block it is about to keep.
    if (&other != this)
    {
        memoryStringFree(m_buffer, kStringSource, __LINE__);
        m_buffer = other.m_buffer;
        m_length = other.m_length;
        m_capacity = other.m_capacity;
        other.m_buffer = nullptr;
        other.m_length = other.m_capacity = 0;
    }
    return *this;
}

zdString::~zdString() { memoryStringFree(m_buffer, kStringSource, __LINE__); }

bool zdString::assignChars(const char* text, uint32_t n)
{
    // The text may lie in our own buffer: copy before freeing.
    char* fresh = allocChars(n + 1, __LINE__);
    if (!fresh)
        return false;
    memcpy(fresh, text, n);
    fresh[n] = '\0';
    memoryStringFree(m_buffer, kStringSource, __LINE__);
    m_buffer = fresh;
    // Both count the terminator: "abc" gives n = 3 and sets length and capacity to 4.
    m_length = m_capacity = n + 1;
    return true;
}

bool zdString::assignInRoom(const char* text, uint32_t n)
{
    // n characters need n + 1 bytes, so a capacity of 4 takes three characters in place, while
    // four go to a new block. The empty state has capacity 0 and therefore always allocates here.
    if (m_capacity <= n)
        return assignChars(text, n);
    // The text may lie in our own buffer.
    memmove(m_buffer, text, n);
    m_buffer[n] = '\0';
    m_length = n + 1;
    return true;
}

zdString& zdString::operator=(const char* text)
{
    // Assigning a string its own c_str() changes nothing. Without this test a cleared string would
    // reach destroy() and lose the buffer it kept.
    if (text && text == m_buffer)
        return *this;
    uint32_t n = stringTextLen(text);
    if (n)
        assignInRoom(text, n);
    else
        destroy();
    return *this;
}

zdString& zdString::operator=(const zdString& other)
{
    if (&other == this)
        return *this;
    if (other.m_length > 1 && other.m_buffer && other.m_buffer[0])
        assignChars(other.m_buffer, other.m_length - 1);
    else
        destroy();
    return *this;
}

bool zdString::copy(const char* text, uint32_t n)
{
    // Never read past the text's terminator, even when n is larger.
    uint32_t count = text ? static_cast<uint32_t>(strnlen(text, n)) : 0;
    if (!count)
    {
        destroy();
        return true;
    }
    return assignChars(text, count);
}

bool zdString::assignKeepingRoom(const char* text)
{
    uint32_t n = stringTextLen(text);
    if (!n)
    {
        clear();
        return true;
    }
    return assignInRoom(text, n);
}

void zdString::destroy()
{
    memoryStringFree(m_buffer, kStringSource, __LINE__);
    m_buffer = nullptr;
    m_length = m_capacity = 0;
}

void zdString::clear()
{
    // Length 0 and the zero at the front belong together: the length makes len() and isEmpty()
    // answer for an empty text, the zero does so for readers of c_str().
    m_length = 0;
    if (m_buffer)
        m_buffer[0] = '\0';
}

void zdString::reset() { clear(); }

// --- access ----------------------------------------------------------------

uint32_t zdString::len() const { return m_length ? m_length - 1 : 0; }
bool zdString::isEmpty() const { return m_length <= 1; }
// Null in the empty state but an empty text after clear(), so callers have to cope with both.
const char* zdString::c_str() const { return m_buffer; }
char* zdString::getBuffer() { return m_buffer; }
const char* zdString::getBuffer() const { return m_buffer; }
zdString::operator const char*() { return m_buffer; }
zdString::operator const char*() const { return m_buffer; }
uint32_t zdString::getBufsize() const { return m_capacity; }
char& zdString::operator[](uint32_t i) { return m_buffer[i]; }
const char& zdString::operator[](uint32_t i) const { return m_buffer[i]; }

char* zdString::getCopy() const
{
    if (!m_length)
        return nullptr;
    // Sized by the length, not the capacity, so spare room is not copied. A cleared string has
    // length 0 and gives null above although it still holds a buffer.
    char* block = allocChars(m_length, __LINE__);
    if (block)
        memcpy(block, m_buffer, m_length);
    return block;
}

// Sets the length and touches neither buffer nor capacity, so n must be below getBufsize(); later
// edits trust this length.
void zdString::forceLen(uint32_t n) { m_length = n + 1; }

// --- storage ---------------------------------------------------------------

bool zdString::internalReserve(uint32_t n)
{
    // n is in bytes with the terminator. A request that the current text already fills or exceeds
    // succeeds without change, so text is never cut: "hello" has length 6, so n = 4 does nothing
    // and n = 10 moves it to a 10-byte block. Past this test n is at least 1, which the write to
    // fresh[0] relies on.
    if (m_length >= n)
        return true;
    char* fresh = allocChars(n, __LINE__);
    if (!fresh)
        return false;
    if (m_length)
        memcpy(fresh, m_buffer, m_length);
    else
        fresh[0] = '\0'; // an empty text, never stale bytes
    memoryStringFree(m_buffer, kStringSource, __LINE__);
    m_buffer = fresh;
    m_capacity = n;
    return true;
}

bool zdString::reserve(uint32_t n)
{
    if (n == m_capacity)
        return true;
    return internalReserve(n);
}

bool zdString::resize(uint32_t n)
{
    // n + 1 bytes must be countable.
    if (n == 0xFFFFFFFFu)
        return false;
    uint32_t oldLen = len();
    if (m_capacity < n + 1 && !internalReserve(n + 1))
        return false;
    // Bytes behind the old text may be left over from a longer one. Resizing "abc" to 5 clears
    // indexes 3 and 4, puts the terminator at 5 and makes the length 6, although strlen would
    // still count 3.
    if (n > oldLen)
        memset(m_buffer + oldLen, 0, n - oldLen);
    m_buffer[n] = '\0';
    m_length = n + 1;
    return true;
}

// --- appending and editing -------------------------------------------------

int zdString::peq(const char* text, int n)
{
    if (!text || n <= 0)
        return static_cast<int>(m_length);
    uint32_t count = static_cast<uint32_t>(strnlen(text, static_cast<size_t>(n)));
    if (!count)
        return static_cast<int>(m_length);
    // The text may lie in our own buffer, which growing replaces.
    bool own = m_buffer && text >= m_buffer && text < m_buffer + m_capacity;
    // Kept as an offset because internalReserve frees the block that text points into; the pointer
    // is rebuilt from the new buffer below.
    uint32_t ownOffset = own ? static_cast<uint32_t>(text - m_buffer) : 0;
    uint32_t start = len();
    // The new text starts on the old terminator, so only one terminator is counted: "ab" plus "cd"
    // gives start 2 and needed 5, which is also the value returned.
    uint32_t needed = start + count + 1;
    if (m_capacity < needed && !internalReserve(needed))
        return static_cast<int>(m_length);
    if (own)
        text = m_buffer + ownOffset;
    // Source and target can share this buffer, hence memmove. The old terminator is overwritten
    // here and a new one is set below.
    memmove(m_buffer + start, text, count);
    m_length = needed;
    m_buffer[m_length - 1] = '\0';
    return static_cast<int>(m_length);
}

int zdString::append(const char* begin, const char* end)
{
    // An empty or reversed range is ignored, and the current length is returned.
    if (!begin || !end || end <= begin)
        return static_cast<int>(m_length);
    return peq(begin, static_cast<int>(end - begin));
}

zdString& zdString::operator+=(const char* text)
{
    if (text && *text)
        peq(text, static_cast<int>(strlen(text)));
    return *this;
}

zdString& zdString::operator+=(const zdString& other)
{
    // Appending a string to itself works, since peq recognises a text inside its own buffer.
    if (!other.isEmpty())
        peq(other.m_buffer, static_cast<int>(other.len()));
    return *this;
}

zdString& zdString::operator+=(int value)
{
    char digits[50];
    int n = snprintf(digits, sizeof digits, "%d", value);
    if (n > 0)
        peq(digits, n);
    return *this;
}

bool zdString::insert(uint32_t pos, const char* text)
{
    uint32_t n = stringTextLen(text);
    if (!n)
        return true;
    uint32_t oldLen = len();
    if (pos > oldLen)
        pos = oldLen;
    // Inserting "bc" at 1 in "ad" gives 2 + 2 + 1 = 5 bytes, filled as "a", "bc", "d" and the
    // terminator.
    uint32_t newLength = oldLen + n + 1;
    char* fresh = allocChars(newLength, __LINE__);
    if (!fresh)
        return false;
    // Read everything from the old buffer before freeing it: text may lie there.
    if (pos)
        memcpy(fresh, m_buffer, pos);
    memcpy(fresh + pos, text, n);
    if (oldLen > pos)
        memcpy(fresh + pos + n, m_buffer + pos, oldLen - pos);
    fresh[newLength - 1] = '\0';
    memoryStringFree(m_buffer, kStringSource, __LINE__);
    m_buffer = fresh;
    m_length = m_capacity = newLength;
    return true;
}

void zdString::remove(uint32_t pos, uint32_t count)
{
    uint32_t n = len();
    if (pos >= n || !count)
        return;
    // Comparing with n - pos avoids the sum pos + count, which could wrap for a large count.
    if (count > n - pos)
        count = n - pos;
    // The extra byte brings the terminator along: remove(1, 2) on "abcdef" moves the four bytes of
    // "def" and its zero to index 1, leaving "adef" with length 5.
    memmove(m_buffer + pos, m_buffer + pos + count, n - pos - count + 1);
    m_length -= count;
}

void zdString::replace(char a, char b)
{
    uint32_t n = len();
    for (uint32_t i = 0; i < n; ++i)
        if (m_buffer[i] == a)
            m_buffer[i] = b;
}

bool zdString::replace(const char* from, const char* to)
{
    uint32_t fromLen = stringTextLen(from);
    if (!fromLen || isEmpty())
        return true;
    uint32_t toLen = stringTextLen(to);
    // Scanning the original left to right without overlap gives the same hits
    // as replacing in place and resuming after each inserted text. Building the
    // result in one block keeps the string unchanged when the host refuses.
    uint32_t hits = 0;
    for (const char* p = strstr(m_buffer, from); p; p = strstr(p + fromLen, from))
        ++hits;
    if (!hits)
        return true;
    // Subtracting first cannot go below zero, because the hits do not overlap. Replacing "." by
    // "--" in "a.b.c" gives 5 - 2 + 4 + 1 = 8 bytes.
    uint32_t newLength = len() - hits * fromLen + hits * toLen + 1;
    char* fresh = allocChars(newLength, __LINE__);
    if (!fresh)
        return false;
    char* out = fresh;
    const char* rest = m_buffer;
    for (const char* p = strstr(rest, from); p; p = strstr(rest, from))
    {
        memcpy(out, rest, static_cast<size_t>(p - rest));
        out += p - rest;
        // A null replacement counts as empty and deletes the hits; it must not reach memcpy.
        if (toLen)
            memcpy(out, to, toLen);
        out += toLen;
        rest = p + fromLen;
    }
    strcpy(out, rest);
    // Freed only now, since from and to may point into the old text and are read until the loop
    // ends.
    memoryStringFree(m_buffer, kStringSource, __LINE__);
    m_buffer = fresh;
    m_length = m_capacity = newLength;
    return true;
}

bool zdString::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    bool ok = format(fmt, args);
    va_end(args);
    return ok;
}

bool zdString::format(const char* fmt, va_list args)
{
    // Formatting into a local array lets the arguments include this string's own text, which is
    // freed only after the result is complete.
    char text[1024];
    text[0] = '\0';
    if (fmt)
        vsnprintf(text, sizeof text, fmt, args);
    text[sizeof text - 1] = '\0';
    uint32_t n = stringTextLen(text);
    if (!n)
    {
        destroy();
        return true;
    }
    return assignChars(text, n);
}

// --- comparison ------------------------------------------------------------

bool zdString::operator==(const char* text) const
{
    // Equal pointers include two nulls, so a string in the empty state equals null but not "".
    // After clear() it is the other way round.
    if (text == m_buffer)
        return true;
    if (!text || !m_buffer)
        return false;
    return strcmp(m_buffer, text) == 0;
}

bool zdString::equals(const char* text) const { return *this == text; }

bool zdString::operator!=(const char* text) const { return !(*this == text); }

bool zdString::operator<(const char* text) const
{
    // A null buffer sorts before any text that is not null, even "", and nothing sorts before a
    // null text.
    if (!m_buffer || !text)
        return !m_buffer && text;
    return strcmp(m_buffer, text) < 0; // strcmp compares as unsigned char
}

bool zdString::equalsI(const char* text) const
{
    if (text == m_buffer)
        return true;
    if (!text || !m_buffer)
        return false;
    return strcasecmp(m_buffer, text) == 0;
}

bool zdString::equalsI(const zdString& other) const
{
    if (m_buffer == other.m_buffer)
        return true;
    // Different lengths settle the answer before any characters are compared. A cleared string and
    // one in the empty state differ here, as only one has a buffer.
    if (!m_buffer || !other.m_buffer || len() != other.len())
        return false;
    return strncasecmp(m_buffer, other.m_buffer, len()) == 0;
}

bool zdString::startWith(const char* text) const { return startsWithText(m_buffer, text, strncmp); }

bool zdString::startWithI(const char* text) const { return startsWithText(m_buffer, text, strncasecmp); }

bool zdString::prefixEquals(const char* text) const { return prefixOfEither(m_buffer, len(), text, strncmp); }

bool zdString::prefixEqualsI(const char* text) const { return prefixOfEither(m_buffer, len(), text, strncasecmp); }

bool zdString::endWith(const char* text) const { return endsWithText(m_buffer, len(), text, strncmp); }

bool zdString::endWithI(const char* text) const { return endsWithText(m_buffer, len(), text, strncasecmp); }

// --- searching -------------------------------------------------------------

int zdString::indexOf(char c, uint32_t start) const
{
    uint32_t n = len();
    // Also covers the empty state, so memchr is not given a null buffer. The search runs over the
    // counted length and can find characters behind an inner zero.
    if (start >= n)
        return -1;
    const void* hit = memchr(m_buffer + start, c, n - start);
    return hit ? static_cast<int>(static_cast<const char*>(hit) - m_buffer) : -1;
}

int zdString::indexOf(const char* text, uint32_t start) const
{
    if (!text || start >= len())
        return -1;
    // An empty text occurs at every position: the first one is start.
    const char* hit = strstr(m_buffer + start, text);
    return hit ? static_cast<int>(hit - m_buffer) : -1;
}

int zdString::indexOfAny(const char* set, uint32_t start) const
{
    if (!set || !*set)
        return -1;
    // A zero inside the text (resize leaves them) is never part of a set.
    for (uint32_t i = start; i < len(); ++i)
        if (m_buffer[i] && strchr(set, m_buffer[i]))
            return static_cast<int>(i);
    return -1;
}

int zdString::lastIndexOf(char c) const
{
    // The test comes before the decrement, so index 0 is still visited and an empty string skips
    // the loop without the unsigned index wrapping.
    for (uint32_t i = len(); i-- > 0;)
        if (m_buffer[i] == c)
            return static_cast<int>(i);
    return -1;
}

int zdString::lastIndexOf(const char* text) const
{
    if (!text || isEmpty())
        return -1;
    uint32_t n = stringTextLen(text);
    // An empty text occurs at every position up to the terminator's: the last
    // search of the overlapping scan finds it there.
    if (!n)
        return static_cast<int>(len());
    if (n > len())
        return -1;
    // The first position tried is len() - n: for "aa" in "aaa" the counter starts at 2 and the
    // first compare is at 1, which matches.
    for (uint32_t i = len() - n + 1; i-- > 0;)
        if (memcmp(m_buffer + i, text, n) == 0)
            return static_cast<int>(i);
    return -1;
}

int zdString::lastIndexOfAny(const char* set) const
{
    if (!set || !*set)
        return -1;
    // strchr also matches the terminator of set, so zeros are sorted out before the call.
    for (uint32_t i = len(); i-- > 0;)
        if (m_buffer[i] && strchr(set, m_buffer[i]))
            return static_cast<int>(i);
    return -1;
}

zdString zdString::concat(const char* text) const
{
    // The copy has its own buffer, so this string stays unchanged and text may point into it.
    zdString result(*this);
    result += text;
    return result;
}

} // namespace CommonCore
