#pragma once
// gcoPollMarks: one mark per object a trigger held inside when its poll
// began, set as the poll finds it again. Marks for a usual crowd sit in the
// object itself (meant to live on the poll's stack), so a poll allocates
// only for more than kLocalCount; the block of a larger crowd comes from the
// host's allocator under the caller's source and lines and is freed with the
// marks. All marks start cleared.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoPollMarks
{
public:
    static constexpr int32_t kLocalCount = 64;

    gcoPollMarks(int32_t count, const char* sourcePath, uint32_t allocLine, uint32_t freeLine);
    ~gcoPollMarks();
    gcoPollMarks(const gcoPollMarks&) = delete;
    gcoPollMarks& operator=(const gcoPollMarks&) = delete;

    // False when the host refused the block of a large crowd (no marks then).
    bool isValid() const { return m_count == 0 || m_marks != nullptr; }
    uint8_t& operator[](int32_t index) { return m_marks[index]; }

private:
    int32_t m_count;
    const char* m_sourcePath;
    uint32_t m_freeLine;
    uint8_t* m_marks = nullptr;
    uint8_t m_local[kLocalCount];
};
} // namespace ZendelGame
