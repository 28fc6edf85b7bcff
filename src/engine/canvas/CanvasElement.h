// The base of every interface component, and what a walk down a canvas gathers from them.
#pragma once

#include <optional>

#include "engine/animation/Fadeable.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas;
class CanvasElement;

// What an object takes over from the elements on and above it.
struct CanvasState {
    // From the object's space into that of the outermost canvas.
    Mat4 ToCanvas{1};
    // In the space of the outermost canvas.
    std::optional<Rect> Clip;
    float Alpha = 1;
    bool BlocksRaycasts = true;
    int SortingLayer = 0;
    int SortingOrder = 0;
    // The graphic that shows the state of the nearest button, and how.
    const CanvasElement* Tinted = nullptr;
    Color Tint;
};

enum class CanvasPurpose { Drawing, Pointing };

class CanvasElement : public Component {
public:
    enum class Role { None, Image, Text, Area };

    // An object that has none gets one.
    RectTransform& Transform() const;

    // Whether and as what it takes a place in the canvas's order.
    virtual Role GetRole() const { return Role::None; }
    virtual bool StopsPointer() const { return false; }
    virtual bool IsClipped() const { return true; }
    // Changes how its object and everything below it appear.
    virtual void Influence(CanvasState&, CanvasPurpose) const {}

protected:
    void OnLoaded() override { Transform(); }

private:
    mutable Ref<RectTransform> m_Transform;
};

// Fades its subtree or takes it away from the pointer.
class CanvasGroup : public CanvasElement, public Fadeable {
public:
    float Alpha = 1;
    // While false, the controls below keep their look and still stop the pointer, but do nothing.
    bool Interactable = true;
    bool BlocksRaycasts = true;

    float Opacity() const override { return Alpha; }
    void SetOpacity(float opacity) override { Alpha = opacity; }
    void Influence(CanvasState& state, CanvasPurpose) const override;
    void Describe(Fields& fields) override;
};

// Clips its subtree to its rectangle.
class RectMask : public CanvasElement {
public:
    void Influence(CanvasState& state, CanvasPurpose) const override;
};

}  // namespace engine
