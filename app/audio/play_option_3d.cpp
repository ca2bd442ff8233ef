/*
 * Compares placement options and writes them to a source, bringing doppler level and spread into
 * range on the way.
 */
#include "app/audio/play_option_3d.h"

namespace Tallowick::Core::Audio {
namespace {

// Compared with a squared distance, which saves the root: an offset of 0.00002 gives 4e-10 and
// counts as another place.
constexpr float kSamePlaceSquared = 1e-10f;

}  // namespace

const PlayOption3D PlayOption3D::Empty{};

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    // The fields not named keep their zero defaults, so the blend stays 0 and the position is the
    // origin.
    return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500};
}

bool PlayOption3D::ApplyOption(const Ref<AudioSource>& source) const {
    if (!source) return false;
    source->GetTransform().SetPosition(WorldPosition);
    source->SpatialBlend = SpatialBlend;
    // A level that is no number at all would make the pitch one too.
    source->DopplerLevel = std::isnan(DopplerLevel) ? 0 : std::clamp(DopplerLevel, 0.0f, kMostDopplerLevel);
    // A spread of 400 becomes 360, and -10 becomes 0.
    source->Spread = static_cast<float>(std::clamp(Spread, 0, kMostSpread));
    source->RolloffMode = RolloffMode;
    source->MinDistance = MinDistance;
    source->MaxDistance = MaxDistance;
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    const Vec3 offset = WorldPosition - other.WorldPosition;
    return glm::dot(offset, offset) < kSamePlaceSquared && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

}  // namespace Tallowick::Core::Audio
