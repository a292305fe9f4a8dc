/*
 * Passes a section's version number through the archive while the object is constructed, so the
 * version can be asked for right afterwards.
 */
#include "Game/GameCore/gcoArchiveVersion.h"

#include "Interfaces/zdiArchive.h"

#include <cstdio>

namespace ZendelGame
{
void gcoArchiveVersion::buildKey(char (&buffer)[kKeyBufferSize], const char* sectionName)
{
    // 115 characters of name, 12 of suffix and the terminator fill the 128 exactly.
    snprintf(buffer, kKeyBufferSize, "%.115sClassVersion", sectionName ? sectionName : "");
}

gcoArchiveVersion::gcoArchiveVersion(Zendel::zdiArchive& archive, uint32_t currentVersion, const char* sectionName)
    : m_archive(&archive), m_currentVersion(currentVersion), m_storedVersion(currentVersion)
{
    char key[kKeyBufferSize];
    buildKey(key, sectionName);

    // Old data may lack the key: it must not count as a missing value.
    const bool report = archive.getReportFlag();
    archive.setReportFlag(false);
    int32_t stored = static_cast<int32_t>(currentVersion);
    const bool found = archive.serializeInt(key, stored);
    archive.setReportFlag(report);

    // When writing, the initialiser's current version stands, so the serialiser's version checks
    // select the newest keys.
    if (archive.isReading())
        m_storedVersion = found ? static_cast<uint32_t>(stored) : 0;
}
} // namespace ZendelGame
