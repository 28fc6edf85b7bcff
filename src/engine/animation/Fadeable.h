// A component that tweens and clips can fade.
#pragma once

namespace engine {

class Fadeable {
public:
    virtual float Opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace engine
