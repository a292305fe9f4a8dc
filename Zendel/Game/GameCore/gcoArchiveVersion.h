#pragma once
// The versioned archive section with which every serialiser begins. The
// section's version is stored as an integer under the key made of the section
// name followed by "ClassVersion" ("GameActorClassVersion"). Writing stores
// the current version; reading gives the stored one, 0 when the key is
// missing (data older than versioning), and the serialiser then chooses by
// the stored version which keys exist:
//
//     gcoArchiveVersion version(archive, 2, "GameActor");
//     if (version.getStoredVersion() > 1)
//         archive.serializeString("associatedObject", m_associatedObject);

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class gcoArchiveVersion
{
public:
    // The key is built in a buffer of 128 characters: section names longer
    // than 115 characters are cut to 115, the same way on writing and reading.
    static constexpr uint32_t kKeyBufferSize = 128;
    static constexpr uint32_t kMaxSectionNameLength = 115;

    gcoArchiveVersion(Zendel::zdiArchive& archive, uint32_t currentVersion, const char* sectionName);

    uint32_t getStoredVersion() const { return m_storedVersion; }
    uint32_t getCurrentVersion() const { return m_currentVersion; }
    Zendel::zdiArchive& getArchive() const { return *m_archive; }

    // Writes the version key of a section into buffer (null name: empty).
    static void buildKey(char (&buffer)[kKeyBufferSize], const char* sectionName);

private:
    Zendel::zdiArchive* m_archive;
    uint32_t m_currentVersion;
    uint32_t m_storedVersion;
};
} // namespace ZendelGame
