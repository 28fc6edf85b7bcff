// Sets the label on its object from a text key, each time the object becomes active.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class LocalizeText : public Component {
public:
    // Empty leaves the label as it was written.
    std::string dictionaryKey;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

// The same for a label with tags.
class LocalizeRichText : public LocalizeText {};

}  // namespace tarnikhost
