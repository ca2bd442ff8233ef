/*
 * Carries out loading, saving, copying and method lookup over the list that a type's `Describe`
 * fills in. Each member is an untyped pointer beside a table of functions for its type, so these
 * loops need no knowledge of the types. The codecs for rotations and colours below turn authored
 * forms into values.
 */
#include "platform/base/fields.h"

namespace Platform {

void Fields::Read(const Json& object, const ReadContext& context) const {
    for (const auto& entry : object.AsObject()) {
        const auto member = std::ranges::find(members, entry.first, &Member::name);
        if (member != members.end()) {
            Within(entry.first, [&] {
                member->operations->read(entry.second, member->value, context);
                // The check follows the store, so a refused number is already in the member when
                // the exception leaves, as are the entries read before it.
                if (member->range) member->checkRange(member->value, *member->range);
            });
        } else if (!context.IgnoreUnknownFields) {
            throw DataError("unknown field \"{}\"", entry.first);
        }
    }
}

Json Fields::Write() const {
    Json::Object object;
    for (const Member& member : members) object[std::string(member.name)] = member.operations->write(member.value);
    return object;
}

void Fields::CopyFrom(const Fields& original) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Members pair up by position, and the copy casts both pointers to this list's type. Both
        // lists must therefore come from the same `Describe`, listing the same members in the same
        // order.
        members[i].operations->copy(original.members.at(i).value, members[i].value);
    }
}

void Fields::Remap(const ReferenceMap& copies) const {
    for (const Member& member : members) member.operations->remap(member.value, copies);
}

std::vector<std::string_view> Fields::UnsetReferences() const {
    std::vector<std::string_view> names;
    for (const Member& member : members) {
        if (member.operations->isUnset(member.value)) names.push_back(member.name);
    }
    return names;
}

std::function<void()> Fields::BindMethod(std::string_view name, const Json& argument) const {
    for (const auto& [methodName, bind] : methods) {
        // The argument is converted now, so an unsuitable one throws here and not at the later
        // call. The result keeps a plain pointer to the owner, which must outlive it.
        if (methodName == name) return bind(argument);
    }
    return {};
}

void Codec<Quat>::Read(const Json& json, Quat& value, const ReadContext&) {
    // The vector codec would accept a single number and use it for all three angles.
    if (json.IsNumber()) throw DataError("expected a list of three angles");
    value = FromEuler(FromJson<Vec3>(json));
}

Json Codec<Quat>::Write(const Quat& value) {
    return ToJson(ToEuler(value));
}

void Codec<Color>::Read(const Json& json, Color& value, const ReadContext&) {
    if (json.IsArray()) {
        const auto channels = FromJson<Vec4>(json);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> parsed = Color::Parse(json.AsString())) {
        value = *parsed;
    } else {
        throw DataError("{} is no colour; write \"#RRGGBB\" or \"#RRGGBBAA\"", json.Dump());
    }
}

Json Codec<Color>::Write(const Color& value) {
    // Writes four channels, not the "#" form; `Read` accepts both.
    return ToJson(value.ToVec4());
}

}  // namespace Platform
