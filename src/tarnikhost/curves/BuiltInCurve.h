// The engine's easing curves as objects, for routines that choose one and evaluate it every frame.
#pragma once

#include "engine/animation/Easing.h"
#include "tarnik/utility/Singleton.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

using EaseCurve = Ease;

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Evaluate(float x) const = 0;
};

template <EaseCurve Kind>
class CurveOf : public ICurve, public Singleton<CurveOf<Kind>> {
public:
    float Evaluate(float x) const override { return Eased(Kind, x); }
};

using LinearCurve = CurveOf<EaseCurve::Linear>;
using InSineCurve = CurveOf<EaseCurve::InSine>;
using OutSineCurve = CurveOf<EaseCurve::OutSine>;
using InOutSineCurve = CurveOf<EaseCurve::InOutSine>;
using InQuadCurve = CurveOf<EaseCurve::InQuad>;
using OutQuadCurve = CurveOf<EaseCurve::OutQuad>;
using InOutQuadCurve = CurveOf<EaseCurve::InOutQuad>;
using InCubicCurve = CurveOf<EaseCurve::InCubic>;
using OutCubicCurve = CurveOf<EaseCurve::OutCubic>;
using InOutCubicCurve = CurveOf<EaseCurve::InOutCubic>;
using InQuartCurve = CurveOf<EaseCurve::InQuart>;
using OutQuartCurve = CurveOf<EaseCurve::OutQuart>;
using InOutQuartCurve = CurveOf<EaseCurve::InOutQuart>;
using InQuintCurve = CurveOf<EaseCurve::InQuint>;
using OutQuintCurve = CurveOf<EaseCurve::OutQuint>;
using InOutQuintCurve = CurveOf<EaseCurve::InOutQuint>;
using InExpoCurve = CurveOf<EaseCurve::InExpo>;
using OutExpoCurve = CurveOf<EaseCurve::OutExpo>;
using InOutExpoCurve = CurveOf<EaseCurve::InOutExpo>;
using InCircCurve = CurveOf<EaseCurve::InCirc>;
using OutCircCurve = CurveOf<EaseCurve::OutCirc>;
using InOutCircCurve = CurveOf<EaseCurve::InOutCirc>;
using InBackCurve = CurveOf<EaseCurve::InBack>;
using OutBackCurve = CurveOf<EaseCurve::OutBack>;
using InOutBackCurve = CurveOf<EaseCurve::InOutBack>;
using InBounceCurve = CurveOf<EaseCurve::InBounce>;
using OutBounceCurve = CurveOf<EaseCurve::OutBounce>;
using InOutBounceCurve = CurveOf<EaseCurve::InOutBounce>;
using InElasticCurve = CurveOf<EaseCurve::InElastic>;
using OutElasticCurve = CurveOf<EaseCurve::OutElastic>;
using InOutElasticCurve = CurveOf<EaseCurve::InOutElastic>;

struct BuiltInCurve {
    // Throws std::invalid_argument for a value that is no member.
    static const ICurve& GetCurve(EaseCurve curveType);
};

}  // namespace tarnikhost
