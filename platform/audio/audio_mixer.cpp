/*
 * Reads a mixer from JSON and turns its groups' decibels into gains. `Load` refuses a list in
 * which a name is empty or repeated, or a parent does not come first, and `Gain` relies on that
 * order to end its climb. Lookups search the list on each call, so a volume changed by `SetFloat`
 * counts from the next `Gain`.
 */
#include "platform/audio/audio_mixer.h"

namespace Platform {

void AudioMixer::Group::Describe(Fields& fields) {
    fields("Name", Name)("Parent", Parent)("Volume", Volume)("Parameter", Parameter);
}

Asset<AudioMixer> AudioMixer::Load(const ResourceFile& file) {
    auto mixer = std::make_shared<AudioMixer>(FromJson<AudioMixer>(Json::Parse(file.Contents())));
    for (const Group& group : mixer->groups) {
        // `Find` returns the first match, so the second of two groups with one name gets the
        // other's address and is refused.
        if (group.Name.empty() || mixer->Find(group.Name) != &group) {
            throw DataError("Groups: \"{}\" needs a name of its own", group.Name);
        }
        const Group* parent = mixer->Find(group.Parent);
        // The groups lie in one vector, so a lower address means an earlier place. A group that
        // names itself fails too, which rules out cycles.
        if (!group.Parent.empty() && (!parent || parent >= &group)) {
            throw DataError("Groups: {}: no group \"{}\" comes before it", group.Name, group.Parent);
        }
    }
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &Group::Parameter);
    // Groups that expose nothing hold an empty parameter, which a search for an empty name would
    // match.
    if (parameter.empty() || group == groups.end()) return false;
    group->Volume = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &Group::Parameter);
    return parameter.empty() || group == groups.end() ? std::nullopt : std::optional(group->Volume);
}

float AudioMixer::Gain(std::string_view groupName) const {
    const Group* group = Find(groupName);
    if (!group) return 1;
    // A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01. The topmost group's empty
    // parent finds nothing, which ends the recursion with 1.
    return group->Volume > kSilence ? std::pow(10.0f, group->Volume / 20) * Gain(group->Parent) : 0;
}

const AudioMixer::Group* AudioMixer::Find(std::string_view name) const {
    const auto group = std::ranges::find(groups, name, &Group::Name);
    return group == groups.end() ? nullptr : &*group;
}

void Codec<AudioMixerGroup>::Read(const Json& json, AudioMixerGroup& value, const ReadContext&) {
    value = {};
    if (json.IsNull()) return;
    const std::string& path = json.AsString();
    const std::size_t mark = path.find('#');
    if (mark == std::string::npos) throw DataError("expected a mixer's path, '#' and a group's name");
    value = {FromJson<Asset<AudioMixer>>(path.substr(0, mark)), path.substr(mark + 1)};
    if (value.Mixer && !value.Mixer->HasGroup(value.Name)) throw DataError("there is no mixer group \"{}\"", path);
}

}  // namespace Platform
