// The ways in which a form comes and goes. They run in unscaled time.
#pragma once

#include <vector>

#include "tarnikhost/ui/WindowInfo.h"

namespace engine {
class CanvasGroup;
}

namespace tarnikhost {

class FormAnimation {
public:
    // One thing that changes, along one curve.
    struct Track {
        enum class Kind { Move, Scale, FadeIn, FadeOut };

        Kind What;
        Ease Curve = Ease::Linear;
        Ref<SceneObject> Node = nullptr;
        Vec3 From{0};
        Vec3 To{0};
    };

    // Takes the present poses of the animated nodes as their poses at rest.
    void Init(const WindowInfo& windowInfo, CanvasGroup& canvasGroup);

    // Empty when there is nothing to animate.
    std::vector<Track> OpenTracks() const;
    std::vector<Track> CloseTracks() const;
    Routine Play(std::vector<Track> tracks) const;
    // Undoes what an animation did to the form as a whole.
    void Rest() const;

private:
    std::vector<Track> TracksOf(OpenAnimType type) const;
    Vec3 OffScreen(OpenAnimType side) const;
    void Apply(const Track& track, float progress) const;

    Ref<const WindowInfo> m_WindowInfo;
    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Vec3> initPositions;
    std::vector<Vec3> initScales;
};

}  // namespace tarnikhost
