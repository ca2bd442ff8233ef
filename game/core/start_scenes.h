#pragma once

#include "game/core/common.h"
#include "platform/animation/timeline_player.h"

namespace Tarnmoor {

/// Waits behind the loading screen, and then opens the map that was played last.
class InitScene : public Component {
public:
    void OnStart() override { StartRoutine(OpenLastMap()); }

private:
    Routine OpenLastMap();
};

/// An introduction of captioned timelines, which ends in the first map.
class OpeningScene : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void SkipOpening();

private:
    struct Act {
        Ref<TimelinePlayer> Scene;  ///< It plays when its object is activated.
        Vec3 CameraOffset;
        Ref<SceneObject> Text;

        void Describe(Fields& fields) { fields("Scene", Scene)("CameraOffset", CameraOffset)("Text", Text); }
    };

    Routine Play();
    /// Hides all the others.
    void Show(const Act& shown);

    Ref<Transform> CameraTarget;
    std::vector<Act> Acts;
    Ref<SceneObject> skipButton;
    bool isOpeningFinished = false;
};

}  // namespace Tarnmoor
