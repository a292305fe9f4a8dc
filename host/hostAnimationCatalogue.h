#pragma once
// The animation catalogue of the stand-in host: what an engine reads from
// its animation files, kept as readable JSON files beside the sample data
// (one per animation file, data/animations/*.json):
//
//   {
//     "file": "characters/hero/hero.anims",     the animation file's name
//     "clips": {
//       "walk": {
//         "length": 1.0,                        seconds, above 0
//         "speed": 180.0,                       optional: root motion, units per second forward
//         "turn": 0.0,                          optional: root turn, degrees per second
//         "events": [                           optional: markers in the clip
//           {"time": 0.25, "name": "footstep_left"}
//         ]
//       }
//     }
//   }
//
// Root motion is given in the character's own frame (+y forward) and per
// second of the clip's own time, so an animation played faster moves the
// character faster. Markers lie within the clip (0 to its length); a
// clip's markers are kept in time order. Comments (//) are allowed.
//
// A file is checked whole before it is taken: any fault is an error naming
// the source and the field, and the catalogue is left as it was.

#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
struct AnimationMarker
{
    float time = 0.0f;
    std::string name;
};

struct AnimationClip
{
    std::string name;
    float length = 0.0f;
    float speed = 0.0f; // units per second of clip time, forward (+y)
    float turn = 0.0f;  // degrees per second of clip time, about +z
    std::vector<AnimationMarker> markers;
};

struct AnimationFile
{
    std::string name;
    std::string source; // where it was read from
    std::map<std::string, AnimationClip> clips;

    const AnimationClip* findClip(const std::string& clip) const;
};

class AnimationCatalogue
{
public:
    // Reads one catalogue file; false with error() set on any fault (a file
    // that cannot be read, bad JSON, a bad field, an animation file already
    // in the catalogue).
    bool loadFile(const std::string& path);
    // The same from a file's text (`source` names it in errors).
    bool loadText(const std::string& text, const std::string& source);
    // Every *.json of the folder in name order; stops at the first fault
    // (the files read before it stay).
    bool loadFolder(const std::string& folder);
    void clear() { m_files.clear(); }

    // Null for an unknown file or clip.
    const AnimationFile* findFile(const std::string& file) const;
    const AnimationClip* findClip(const std::string& file, const std::string& clip) const;
    const std::map<std::string, AnimationFile>& files() const { return m_files; }

    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& why);

    std::map<std::string, AnimationFile> m_files;
    std::string m_error;
};
} // namespace ZendelHost
