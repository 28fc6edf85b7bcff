/*
 * Passes a collider's contact notices on to the listeners on its object. The list of them is kept
 * between notices and built afresh only when the object's last component is another than before.
 */
#include "engine/physics/Collider.h"

#include "base/Console.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("Center", Center);
}

void Collider::OnDestroy() {
    SystemOf<Physics>().EndContactsOf(*this);
}

void Collider::Notify(Notice notice, Collider& other, Search whom) {
    // New components join at the end.
    if (m_LastComponentSeen != Node().Components().back().get()) FindListeners();
    // A handler may cause another notice that rebuilds the list, so the loop counts by index and
    // copies each entry before calling it.
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        const Listener listener = m_Listeners[i];
        if (!listener.Owner || (whom == Search::ActiveOnly && !listener.Owner->IsActiveAndEnabled())) continue;
        Guarded("Trigger contact", [&] { (listener.Interface->*notice)(other); });
    }
}

void Collider::FindListeners() {
    m_Listeners.clear();
    for (const auto& component : Node().Components()) {
        auto* listener = dynamic_cast<TriggerListener*>(component.get());
        if (listener) m_Listeners.push_back({component.get(), listener});
    }
    m_LastComponentSeen = Node().Components().back().get();
}

}  // namespace engine
