// A field that names something to instantiate. Its file is read when it is first needed, not when the field is.
#pragma once

#include "engine/content/ContentNode.h"

namespace engine {

class Template {
public:
    Template() = default;
    explicit Template(ContentNode source) : m_Source(std::move(source)) {}

    explicit operator bool() const { return static_cast<bool>(m_Source); }
    // Where the field names its template, for a mistake to be reported at.
    const ContentNode& Source() const { return m_Source; }
    // The prototype. Throws if the field is empty or the file has a mistake.
    SceneObject& Get() const;
    SceneObject& operator*() const { return Get(); }
    SceneObject* operator->() const { return &Get(); }

private:
    ContentNode m_Source;
    mutable Ref<SceneObject> m_Prototype;
};

}  // namespace engine
