// The rows of a short list that does not scroll: copies of a template, made when first needed and kept.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

template <class Bind>
class RowCopies {
public:
    // Shows that many rows, each after `fill(index, bind)`, and hides the rest.
    template <class Fill>
    void Show(size_t count, const Bind& original, SceneObject& parent, Fill fill) {
        while (m_Rows.size() < count)
            m_Rows.push_back(Instantiate(original.Node(), &parent).template GetComponent<Bind>());
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            m_Rows[i]->Node().SetActive(i < count);
            if (i < count) fill(i, *m_Rows[i]);
        }
    }

private:
    std::vector<Ref<Bind>> m_Rows;
};

}  // namespace game
