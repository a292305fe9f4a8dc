#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ZendelHost
{
// The stand-in host keeps records of the calls it was given, which tests and
// the runner read. A record that grows with play keeps only the latest
// entries: at least `limit` of them, the older half going at once when it
// holds twice as many, so an entry costs a constant time on average and a
// long session does not grow the record without end.
template <class T> void keepLatest(std::vector<T>& record, size_t limit, T entry)
{
    if (record.size() >= 2 * limit)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(limit));
    record.push_back(std::move(entry));
}
} // namespace ZendelHost
