#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Platform {

/// The states of an animated thing and the rules for moving between them; docs/animation.md has the format.
struct AnimatorController {
    /// A value that game code sets. A trigger is a flag that lasts for one frame.
    struct Parameter {
        enum class Kind { Float, Bool, Trigger };

        std::string Name;
        Kind Type = Kind::Float;
        float Smoothing = 0;  ///< Seconds in which a blend covers two thirds of a sudden change.

        void Describe(Fields& fields) { fields("Name", Name)("Type", Type)("Smoothing", Smoothing); }
    };

    /// One clip, or a blend of the two neighbouring motions between which a parameter lies.
    struct Motion {
        Asset<AnimationClip> Clip;
        float Speed = 1;
        std::string By;  ///< The parameter of a blend.
        std::vector<Motion> Blend;
        float At = 0;  ///< As a member of a blend: the parameter's value at which it plays alone.
        int ParameterIndex = -1;

        void Describe(Fields& fields) { fields("Clip", Clip)("Speed", Speed)("By", By)("Blend", Blend)("At", At); }
    };

    struct State : Motion {
        std::string Name;
        bool Loop = true;

        void Describe(Fields& fields) { Motion::Describe(fields("Name", Name)("Loop", Loop)); }
    };

    /// "IsSitting", "!IsSitting", "MoveSpeed > 0.1" or "MoveSpeed < 0.1", as the open range in which it holds.
    struct Condition {
        int ParameterIndex;
        float Above, Below;
    };

    struct Transition {
        std::vector<std::string> From;  ///< None means from any other state.
        std::string To;
        std::vector<std::string> When;  ///< All must hold.
        bool AtEnd = false;             ///< Only once the state has played through.
        float Duration = 0.15f;         ///< Seconds of cross-fade.
        int ToIndex = -1;
        std::vector<Condition> Conditions;

        void Describe(Fields& fields) {
            fields("From", From)("To", To)("When", When)("AtEnd", AtEnd)("Duration", Duration);
        }
    };

    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    static Asset<AnimatorController> Load(const ResourceFile& file);
    void Describe(Fields& fields) { fields("Parameters", Parameters)("States", States)("Transitions", Transitions); }

    // -1 for an unknown name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<State> States;                      ///< It starts in the first.
    std::vector<Transition> Transitions;            ///< The first that applies is taken.
    std::vector<std::vector<int>> TransitionsFrom;  ///< For each state, the transitions that leave it.
};

}  // namespace Platform
