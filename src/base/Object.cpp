#include "base/Object.h"

#include <deque>
#include <mutex>

#include "base/Type.h"

namespace base {
namespace {

class Lifelines {
public:
    static Lifelines& Instance() {
        // Never destroyed: static Refs and objects may go after any other static.
        static auto* instance = new Lifelines;
        return *instance;
    }

    Lifeline* Take() {
        std::scoped_lock lock(m_Mutex);
        if (!m_Free) return &m_All.emplace_back();
        return std::exchange(m_Free, m_Free->NextFree);
    }

    void GiveBack(Lifeline* lifeline) {
        std::scoped_lock lock(m_Mutex);
        lifeline->NextFree = std::exchange(m_Free, lifeline);
    }

private:
    std::mutex m_Mutex;
    std::deque<Lifeline> m_All;
    Lifeline* m_Free = nullptr;
};

}  // namespace

Object::Object() : m_Lifeline(Lifelines::Instance().Take()) {}

Object::~Object() {
    Expire();
    Lifelines::Instance().GiveBack(m_Lifeline);
}

const Type& Object::GetType() const {
    if (!m_Type) m_Type = &Types::Entry(typeid(*this));
    return *m_Type;
}

void Object::Expire() {
    m_Expired = true;
    // Generation 0 marks a Ref that was made from an expired object.
    if (++m_Lifeline->Generation == 0) m_Lifeline->Generation = 1;
}

}  // namespace base
