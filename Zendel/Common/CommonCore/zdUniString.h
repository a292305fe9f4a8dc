#pragma once
// zdUniString: a string of 16-bit code units (UTF-16), used for the texts shown
// to the player. Header code: every user compiles it in, nothing is exported.
//
// wchar_t is 32-bit on this platform, so the units are char16_t and the class
// brings its own length and number-formatting helpers instead of the wcs*
// routines.
//
// Owned buffers come from CommonCore::memoryAlloc (2 bytes a unit, tag
// "W_String"). An external string works on a caller's buffer: it never frees,
// replaces or grows it, and every append is refused.
//
// Lengths count the terminator: length 0 is the empty state, otherwise the
// buffer holds length - 1 units and a zero. When the host refuses a block the
// string is left as it was. A text argument may point into the own buffer.

#include "Common/CommonCore/zdCommonCore.h"

#include <cstring>

namespace CommonCore
{
class zdUniString
{
public:
    // Null text: empty and owned. External: works on the caller's buffer of
    // bufferSizeBytes bytes. Otherwise an exact-size owned copy of text.
    zdUniString(const char16_t* text = nullptr, bool external = false, uint32_t bufferSizeBytes = 0)
        : m_buffer(nullptr), m_length(0), m_capacity(0), m_external(false)
    {
        if (!text)
            return;
        uint32_t n = textLength(text);
        if (external)
        {
            m_buffer = const_cast<char16_t*>(text);
            m_length = n + 1;
            m_capacity = bufferSizeBytes / 2;
            m_external = true;
            return;
        }
        assignUnits(text, n, n + 1);
    }

    // An owned copy with the source's capacity and length.
    zdUniString(const zdUniString& other) : m_buffer(nullptr), m_length(0), m_capacity(0), m_external(false)
    {
        copyFrom(other);
    }

    // Takes the buffer over (an external buffer stays external); never allocates.
    zdUniString(zdUniString&& other) noexcept
        : m_buffer(other.m_buffer), m_length(other.m_length), m_capacity(other.m_capacity), m_external(other.m_external)
    {
        other.m_buffer = nullptr;
        other.m_length = other.m_capacity = 0;
        other.m_external = false;
    }

    ~zdUniString() { release(); }

    zdUniString& operator=(const zdUniString& other)
    {
        if (m_external || &other == this)
            return *this;
        copyFrom(other);
        return *this;
    }

    zdUniString& operator=(zdUniString&& other) noexcept
    {
        if (m_external || &other == this)
            return *this;
        release();
        m_buffer = other.m_buffer;
        m_length = other.m_length;
        m_capacity = other.m_capacity;
        m_external = other.m_external;
        other.m_buffer = nullptr;
        other.m_length = other.m_capacity = 0;
        other.m_external = false;
        return *this;
    }

    // --- helpers on 16-bit texts

    // Number of units before the terminator; 0 for null.
    static uint32_t textLength(const char16_t* text)
    {
        uint32_t n = 0;
        if (text)
            while (text[n])
                ++n;
        return n;
    }

    // Units before the terminator, at most max.
    static uint32_t textLength(const char16_t* text, uint32_t max)
    {
        uint32_t n = 0;
        if (text)
            while (n < max && text[n])
                ++n;
        return n;
    }

    // Writes value in decimal ("%d") and a terminator into buffer; returns the
    // number of units written, or 0 (and an empty text when size > 0) when the
    // buffer is too small.
    static uint32_t formatInt(char16_t* buffer, uint32_t size, int value)
    {
        char16_t digits[12];
        uint32_t count = 0;
        // Work on the unsigned magnitude so that INT_MIN does not overflow.
        uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        do
        {
            digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        uint32_t total = count + (value < 0 ? 1 : 0);
        if (!buffer || size == 0)
            return 0;
        if (total + 1 > size)
        {
            buffer[0] = 0;
            return 0;
        }
        uint32_t out = 0;
        if (value < 0)
            buffer[out++] = u'-';
        while (count)
            buffer[out++] = digits[--count];
        buffer[out] = 0;
        return out;
    }

    // --- state

    const char16_t* c_str() const { return m_buffer; }
    char16_t* getBuffer() { return m_buffer; }
    const char16_t* getBuffer() const { return m_buffer; }
    uint32_t getLength() const { return m_length; }
    uint32_t getCapacity() const { return m_capacity; }
    uint32_t len() const { return m_length ? m_length - 1 : 0; }
    bool isEmpty() const { return m_length <= 1; }
    bool isExternal() const { return m_external; }
    char16_t& operator[](uint32_t i) { return m_buffer[i]; }
    const char16_t& operator[](uint32_t i) const { return m_buffer[i]; }

    // Empties the text and keeps the buffer.
    void clear()
    {
        m_length = 0;
        if (m_buffer)
            m_buffer[0] = 0;
    }

    // The caller has written n units and a zero at index n.
    void forceLen(uint32_t n) { m_length = n + 1; }

    // --- assignment

    // An exact-size copy of text; null gives the empty state.
    void set(const char16_t* text)
    {
        if (m_external || (text && text == m_buffer))
            return;
        if (!text)
        {
            release();
            return;
        }
        uint32_t n = textLength(text);
        assignUnits(text, n, n + 1);
    }

    // The first n units of text (fewer when it ends earlier); null gives the
    // empty state.
    bool copy(const char16_t* text, uint32_t n)
    {
        if (m_external)
            return false;
        if (!text)
        {
            release();
            return true;
        }
        n = textLength(text, n);
        return assignUnits(text, n, n + 1);
    }

    // Makes room for n units: nothing to do when the buffer already holds n
    // (an external one included), otherwise an owned buffer of exactly n
    // units. False for an external string without the room and when the host
    // refuses the block.
    bool reserve(uint32_t n)
    {
        if (m_capacity >= n)
            return true;
        return rebuild(n);
    }

    // Makes the buffer exactly n units (grow or shrink) unless the length
    // already reaches n. False for an external string and when the host
    // refuses the block.
    bool setCapacity(uint32_t n)
    {
        if (m_external)
            return false;
        return n == m_capacity ? true : rebuild(n);
    }

    // --- searching

    // An empty text is found at start itself.
    int indexOf(const char16_t* text, uint32_t start = 0) const
    {
        uint32_t n = textLength(text);
        uint32_t size = len();
        if (!text || start >= size || n > size)
            return -1;
        for (uint32_t i = start; i + n <= size; ++i)
            if (memcmp(m_buffer + i, text, n * sizeof(char16_t)) == 0)
                return static_cast<int>(i);
        return -1;
    }

    int lastIndexOf(char16_t c) const
    {
        for (uint32_t i = len(); i-- > 0;)
            if (m_buffer[i] == c)
                return static_cast<int>(i);
        return -1;
    }

    int lastIndexOfAny(const char16_t* set) const
    {
        uint32_t setLen = textLength(set);
        if (!setLen)
            return -1;
        for (uint32_t i = len(); i-- > 0;)
            for (uint32_t k = 0; k < setLen; ++k)
                if (m_buffer[i] == set[k])
                    return static_cast<int>(i);
        return -1;
    }

    // Same pointer: true; either null: false; otherwise equal units.
    bool isEqual(const char16_t* text) const
    {
        if (text == m_buffer)
            return true;
        if (!text || !m_buffer)
            return false;
        uint32_t i = 0;
        for (; m_buffer[i] && m_buffer[i] == text[i]; ++i)
        {
        }
        return m_buffer[i] == text[i];
    }

    // --- appending: each returns the new length, 0 for an external string

    int appendChar(char16_t c) { return append(&c, 1); }

    int append(const char16_t* text, int n)
    {
        if (m_external)
            return 0;
        if (!text || n <= 0)
            return static_cast<int>(m_length);
        uint32_t count = textLength(text, static_cast<uint32_t>(n));
        if (!count)
            return static_cast<int>(m_length);
        // The text may lie in our own buffer, which growing replaces.
        bool own = m_buffer && text >= m_buffer && text < m_buffer + m_capacity;
        size_t ownOffset = own ? static_cast<size_t>(text - m_buffer) : 0;
        uint32_t start = len();
        uint32_t needed = start + count + 1;
        if (m_capacity < needed && !reserve(needed))
            return static_cast<int>(m_length);
        if (own)
            text = m_buffer + ownOffset;
        memmove(m_buffer + start, text, count * sizeof(char16_t));
        m_length = needed;
        m_buffer[m_length - 1] = 0;
        return static_cast<int>(m_length);
    }

    // A null text appends "NULL Pointer".
    int append(const char16_t* text)
    {
        if (!text)
            text = u"NULL Pointer";
        return append(text, static_cast<int>(textLength(text)));
    }

    int append(const zdUniString& other)
    {
        if (other.isEmpty())
            return m_external ? 0 : static_cast<int>(m_length);
        return append(other.m_buffer, static_cast<int>(other.len()));
    }

    int appendInt(int value)
    {
        char16_t digits[16];
        uint32_t n = formatInt(digits, 16, value);
        return append(digits, static_cast<int>(n));
    }

    // A copy of this string with text appended (null appends "NULL Pointer").
    zdUniString operator+(const char16_t* text) const
    {
        zdUniString result(*this);
        result.append(text);
        return result;
    }

private:
    static constexpr const char* kSource = "commoncore\\zdUniString";
    static constexpr const char* kTag = "W_String";
    static constexpr uint32_t kMaxUnits = 0x7FFFFFFFu;

    static char16_t* allocUnits(uint32_t units, uint32_t line)
    {
        return static_cast<char16_t*>(memoryAlloc(units * 2, kSource, line, kTag));
    }

    // An owned buffer of n units holding the text, unless the length already
    // reaches n. False for an external string and when the host refuses.
    bool rebuild(uint32_t n)
    {
        if (m_length >= n)
            return true;
        if (m_external || n > kMaxUnits)
            return false;
        char16_t* fresh = allocUnits(n, __LINE__);
        if (!fresh)
            return false;
        if (m_length)
            memcpy(fresh, m_buffer, m_length * sizeof(char16_t));
        else
            fresh[0] = 0;
        memoryFree(m_buffer, kSource, __LINE__);
        m_buffer = fresh;
        m_capacity = n;
        return true;
    }

    // Frees an owned buffer and returns to the empty, owned state.
    void release()
    {
        if (!m_external)
            memoryFree(m_buffer, kSource, __LINE__);
        m_buffer = nullptr;
        m_length = m_capacity = 0;
        m_external = false;
    }

    // Replaces the buffer with `capacity` units holding n units of text and a
    // terminator. The text may lie in the old buffer: it is copied first.
    bool assignUnits(const char16_t* text, uint32_t n, uint32_t capacity)
    {
        if (capacity < n + 1 || capacity > kMaxUnits)
            return false;
        char16_t* fresh = allocUnits(capacity, __LINE__);
        if (!fresh)
            return false;
        if (n)
            memcpy(fresh, text, n * sizeof(char16_t));
        fresh[n] = 0;
        release();
        m_buffer = fresh;
        m_length = n + 1;
        m_capacity = capacity;
        return true;
    }

    void copyFrom(const zdUniString& other)
    {
        if (!other.m_buffer || !other.m_length)
        {
            release();
            return;
        }
        uint32_t capacity = other.m_capacity > other.m_length ? other.m_capacity : other.m_length;
        assignUnits(other.m_buffer, other.m_length - 1, capacity);
    }

    char16_t* m_buffer;
    uint32_t m_length;
    uint32_t m_capacity;
    bool m_external;
};

// True when copy should hold the units of source but has no buffer because
// the host refused it (see CommonCore::isLostCopy).
inline bool zdIsLostCopy(const zdUniString& copy, const zdUniString& source)
{
    return !copy.c_str() && source.c_str() && source.getLength() != 0;
}
} // namespace CommonCore
