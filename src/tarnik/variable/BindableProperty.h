// An observable value: setting another value calls every registered callback before it returns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/RunState.h"
#include "tarnik/variable/Variable.h"

namespace tarnik {

// Ends one registration. It is a plain value: using it or a copy again, or after its property went back to the pool,
// does nothing.
class IUnRegister {
public:
    class Source {
    public:
        virtual void EndRegistration(uint64_t serial) = 0;

    protected:
        ~Source() = default;
    };

    IUnRegister() = default;
    IUnRegister(Ref<Source> source, uint64_t serial) : m_Source(source), m_Serial(serial) {}

    void UnRegister() {
        if (Source* source = std::exchange(m_Source, nullptr)) source->EndRegistration(m_Serial);
    }

    explicit operator bool() const { return m_Source; }
    bool operator==(const IUnRegister& other) const { return m_Source == other.m_Source && m_Serial == other.m_Serial; }

private:
    Ref<Source> m_Source;
    uint64_t m_Serial = 0;
};

template <class T>
class BindableProperty : public TypedVariable<T>, public IUnRegister::Source {
public:
    using Callback = Delegate<void(const T& value)>;
    using Equality = bool (*)(const T& newValue, const T& currentValue);

    static BindableProperty* Create(T value);

    // Decides, for every property of this T, that a set changes nothing. By default `==`, with NaN equal to NaN.
    static Equality& Comparer() { return RunState<SharedComparer>().Equals; }

    void SetValue(T value) override;
    void SetValueWithoutEvent(T value) { this->m_Value = std::move(value); }

    // Does not call the callback now. Callbacks may register, unregister and set the value again.
    IUnRegister Register(const Callback& onValueChanged);
    // Ends the last registration of that callback, if any.
    void UnRegister(const Callback& onValueChanged);

    void Clear() override { m_Registrations.clear(); }

protected:
    virtual void StoreValue(const T& value) { this->m_Value = value; }
    // Reaches the callbacks that are registered both now and when their turn comes.
    void Notify(const T& value);

private:
    struct Registration {
        uint64_t Serial;
        Callback OnValueChanged;
    };

    struct SharedComparer {
        Equality Equals = [](const T& a, const T& b) { return a == b || (a != a && b != b); };
    };

    void EndRegistration(uint64_t serial) override;

    // In rising order of their serials.
    std::vector<Registration> m_Registrations;
    uint64_t m_LastSerial = 0;
};

template <class T>
BindableProperty<T>* BindableProperty<T>::Create(T value) {
    auto* property = ReferencePool::Acquire<BindableProperty>();
    property->SetValue(std::move(value));
    return property;
}

template <class T>
void BindableProperty<T>::SetValue(T value) {
    if (Comparer()(value, this->m_Value)) return;
    StoreValue(value);
    Notify(value);
}

template <class T>
IUnRegister BindableProperty<T>::Register(const Callback& onValueChanged) {
    if (!onValueChanged) return {};
    m_Registrations.push_back({++m_LastSerial, onValueChanged});
    return {this, m_LastSerial};
}

template <class T>
void BindableProperty<T>::UnRegister(const Callback& onValueChanged) {
    const auto last = std::find_if(m_Registrations.rbegin(), m_Registrations.rend(),
                                   [&](const Registration& each) { return each.OnValueChanged == onValueChanged; });
    if (last != m_Registrations.rend()) EndRegistration(last->Serial);
}

template <class T>
void BindableProperty<T>::EndRegistration(uint64_t serial) {
    std::erase_if(m_Registrations, [&](const Registration& each) { return each.Serial == serial; });
}

template <class T>
void BindableProperty<T>::Notify(const T& value) {
    const uint64_t last = m_LastSerial;
    for (uint64_t called = 0;;) {
        const auto next = std::partition_point(m_Registrations.begin(), m_Registrations.end(),
                                               [&](const Registration& each) { return each.Serial <= called; });
        if (next == m_Registrations.end() || next->Serial > last) return;
        called = next->Serial;
        next->OnValueChanged(value);
    }
}

extern template class BindableProperty<bool>;
extern template class BindableProperty<int>;
extern template class BindableProperty<int64_t>;
extern template class BindableProperty<float>;
extern template class BindableProperty<double>;
extern template class BindableProperty<std::string>;

}  // namespace tarnik
