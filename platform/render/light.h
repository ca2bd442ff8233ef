#pragma once

#include "platform/render/roster.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The light of a scene. The defaults show an upturned face in the sun at about its authored colour.
struct Lighting {
    Color SunColor = Color::Hex(0xFFDE8C);
    float SunIntensity = 0.4f;
    Color SkyColor = Color::Hex(0xB8B9D0);     ///< Ambient light on what faces up.
    Color GroundColor = Color::Hex(0xBCAA9E);  ///< Ambient light on what faces down: the warm glow of the floor.
    float ShadowStrength = 1;                  ///< How much of the sun a shadow takes away; 0 draws none.
    float ShadowDistance = 90;                 ///< Metres from the camera at which shadows end.
    float GroundHeight = 0;                    ///< Shadows are fitted to what the camera sees of this level.
};

/// The sun, which shines along its object's forward axis, and the ambient light. One is in force at a time.
class Light : public Component, public Lighting {
public:
    /// Empty when none is running; the scene is then lit by the defaults, from behind the camera, without shadows.
    static Ref<Light> Current();

    void Describe(Fields& fields) override;
    void OnEnable() override { seat.Take(*this); }
    void OnDisable() override { seat.Leave(); }

private:
    Roster<Light>::Seat seat;
};

}  // namespace Platform
