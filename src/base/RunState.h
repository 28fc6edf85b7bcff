// Statics that last for one run of the game, so that one process can start it, quit it and start it again.
#pragma once

namespace base {

void AtRunEnd(void (*reset)());

// Destroys every run state, the youngest first.
void ResetRunState();

// The one T of this run, made on first use.
template <class T>
T& RunState() {
    static constinit T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace base
