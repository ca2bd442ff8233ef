#pragma once

#include "platform/scene/resources.h"

namespace Platform {

/// Groups of sources, each with a volume that the game can set by name.
class AudioMixer {
public:
    /// Decibels at and below which a group is silent.
    static constexpr float kSilence = -80;

    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    static Asset<AudioMixer> Load(const ResourceFile& file);

    void Describe(Fields& fields) { fields("Groups", groups); }

    /// Sets the volume that is exposed as `parameter`. False when there is none.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    bool HasGroup(std::string_view name) const { return Find(name) != nullptr; }
    /// The factor by which a group and its parents scale what goes through them.
    float Gain(std::string_view groupName) const;

private:
    struct Group {
        std::string Name;
        std::string Parent;     ///< A group further up the list, or empty.
        float Volume = 0;       ///< Decibels.
        std::string Parameter;  ///< The name under which the volume is exposed, or empty.

        void Describe(Fields& fields);
    };

    const Group* Find(std::string_view name) const;

    std::vector<Group> groups;
};

/// One group of a mixer, or none. As a field it is null, or the mixer's path and the group's name: "audio/mixer#Music".
struct AudioMixerGroup {
    Asset<AudioMixer> Mixer;
    std::string Name;

    float Gain() const { return Mixer ? Mixer->Gain(Name) : 1; }
};

template <>
struct Codec<AudioMixerGroup> {
    static void Read(const Json& json, AudioMixerGroup& value, const ReadContext&);
};

}  // namespace Platform
