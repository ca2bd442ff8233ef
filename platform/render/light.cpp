/*
 * Takes the first member of the roster that enabled lights join as the light in force, or null
 * when there is none, and lists the lighting fields by name.
 */
#include "platform/render/light.h"

namespace Platform {
namespace {

const RegisterComponent<Light> kLight;

}  // namespace

Ref<Light> Light::Current() {
    const std::span<Light* const> lights = Roster<Light>::Members();
    return lights.empty() ? nullptr : lights.front();
}

void Light::Describe(Fields& fields) {
    fields("SunColor", SunColor)("SunIntensity", SunIntensity)("SkyColor", SkyColor)("GroundColor", GroundColor);
    fields("ShadowStrength", ShadowStrength)("ShadowDistance", ShadowDistance)("GroundHeight", GroundHeight);
}

}  // namespace Platform
