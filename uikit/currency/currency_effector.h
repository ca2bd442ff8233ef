#pragma once

#include <functional>

#include "platform/base/curve.h"
#include "uikit/currency/currency_particle.h"

namespace Tallowick::UI {

/// Called when the icons of a play set off towards the absorb point, with the shortest and longest flight, in
/// seconds; the first icon arrives after the shortest.
using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;

/// Bursts currency icons out of a spread point and flies each into an absorb point, as money that the player gets
/// flies to the counter. The icons are pooled; several plays may fly at once. All timing is scaled game time.
class CurrencyEffector : public Platform::UI::Element {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Fills the pool from the template icon.
    void Init();
    /// Parks every icon at once and ends every play, whose callbacks then never come.
    void HideAllParticle();
    // Moves the spread or absorb point to a position of the interface's world.
    void SetSpreadPoint_FromUI(const Vec3& worldPosition) const { MovePoint(_spread_CenterPoint, worldPosition); }
    void SetAbsorbPoint_FromUI(const Vec3& worldPosition) const { MovePoint(_absorb_CenterPoint, worldPosition); }

    /// Flies `count` icons, from `spreadPoint` when given; with a sprite, they show it at `iconSize`. Nothing at all
    /// happens for a count of 0 or less.
    void Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb = {},
              std::function<void()> onFinishAbsorb = {}, std::optional<Vec3> spreadPoint = {});
    void Play(int count, OnPlayAbsorb onPlayAbsorb = {}, std::function<void()> onFinishAbsorb = {},
              std::optional<Vec3> spreadPoint = {}) {
        Play(nullptr, Vec2(0), count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
    }

    /// Raised for every icon that arrives.
    Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }
    int PoolSize() const { return static_cast<int>(_particleList.size()); }

private:
    /// One placed icon of a play.
    struct SpreadInfo {
        Ref<CurrencyParticle> Partial;
        Vec2 SpreadEndPoint;
        float SpraedTimeLength = 0;  ///< Seconds of the burst.
        float AbsorbDist = 0;        ///< From the burst's end to the absorb point.
        Vec2 AbosrbEndPoint;
    };
    /// The icons of one play, with the ranges of their times and distances.
    struct Layout {
        std::vector<SpreadInfo> infos;
        float longestSpread = 0;
        float minAbsorbDist = std::numeric_limits<float>::max(), maxAbsorbDist = 0;
        float angle = 0;  ///< Radians, of the icon placed last.
    };

    static void MovePoint(const Ref<Platform::UI::RectTransform>& point, const Vec3& worldPosition);
    /// The centre of `target`, in the icons' space.
    Vec2 Calc_WorldToAnchoredPos(const Ref<Platform::UI::RectTransform>& target) const;
    Ref<CurrencyParticle> Clone();
    Layout LayOut(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count);
    /// Places free icons of `_particleList[first..last)`, going round from `start`, until the play has `count`.
    void Place(Layout& layout, int count, int first, int last, int start, const Asset<Sprite>& iconSprite,
               Vec2 iconSize);
    Routine PlayRoutine(Asset<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                        std::function<void()> onFinishAbsorb);
    Routine Spread(Ref<CurrencyParticle> icon, Vec2 end, float time);
    Routine Absorb(Ref<CurrencyParticle> icon, Vec2 end, float time);

    bool _autoInitOnStart = false;
    int _particleCount = 100;                    ///< Icons after `Init`.
    bool _autoGenerate = true;                   ///< Whether a play that runs short grows the pool.
    int _autoGenerateCount = 50;                 ///< The step it grows by.
    int _autoGenerateMaxCount = 300;             ///< The size beyond which it never grows.
    Template<CurrencyParticle> _particleOrigin;  ///< What new icons are copies of.
    std::vector<Ref<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30, _spread_MaxDistance = 130;          ///< Units of the burst's radius.
    float _spread_MinTimeLength = 0.2f, _spread_MaxTimeLength = 0.45f;  ///< Seconds, growing with the radius.
    float _spread_StartScale = 0.7f, _spread_EndScale = 0.7f;
    float _spread_FinishWaitTime = 0;  ///< Seconds of hovering between the burst and the flight.
    Curve _spread_MoveCurve = Curve::Linear(0, 0, 1, 1), _spread_ScaleCurve = Curve::Linear(0, 0, 1, 1);
    Ref<Platform::UI::RectTransform> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f, _absorb_MaxTimeLength = 0.7f;  ///< Seconds, growing with the distance.
    float _absorb_EndScale = 1;
    Curve _absorb_MoveCurve = Curve::Linear(0, 0, 1, 1), _absorb_ScaleCurve = Curve::Linear(0, 0, 1, 1);
    Ref<Platform::UI::RectTransform> _absorb_CenterPoint;
    int _lastUsedPartialIndex = 0;  ///< Where the round of the pool goes on.
    Event<> _onAbsorbPartial;
};

}  // namespace Tallowick::UI
