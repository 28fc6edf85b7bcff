// Pooled values that a state machine or a data node stores without knowing their type.
#pragma once

#include <string>
#include <utility>

#include "base/Format.h"
#include "base/UserData.h"
#include "tarnik/reference/ReferencePool.h"

namespace tarnik {

class Variable : public IReference {
public:
    virtual const Type& ValueType() const = 0;
    virtual UserData BoxedValue() const = 0;
    // Throws for a value of another type.
    virtual void SetBoxedValue(const UserData& value) = 0;
    virtual std::string ToString() const = 0;
};

// Replaces the variable in a slot that owns it. Storing the same one again changes nothing.
void StoreVariable(Variable*& slot, Variable* variable);

template <class T>
class TypedVariable : public Variable {
public:
    const T& Value() const { return m_Value; }
    virtual void SetValue(T value) { m_Value = std::move(value); }
    operator const T&() const { return m_Value; }

    const Type& ValueType() const override { return TypeOf<T>(); }
    void Clear() override { m_Value = T(); }

    UserData BoxedValue() const override {
        if constexpr (std::same_as<T, UserData>) {
            return m_Value;
        } else {
            return std::make_shared<T>(m_Value);
        }
    }

    void SetBoxedValue(const UserData& value) override {
        if constexpr (std::same_as<T, UserData>) {
            m_Value = value;
        } else {
            m_Value = value.Get<T>();
        }
    }

    std::string ToString() const override {
        if constexpr (std::constructible_from<FormatArg, const T&>) {
            return ToText(m_Value);
        } else if constexpr (std::constructible_from<T, std::nullptr_t> && requires { !m_Value; }) {
            return m_Value ? ValueType().FullName : "<Null>";
        } else {
            return ValueType().FullName;
        }
    }

protected:
    T m_Value{};
};

// A value and nothing more. For an object, T is a Ref.
template <class T>
class OperatorVariable final : public TypedVariable<T> {
public:
    static OperatorVariable* Create(T value) {
        auto* variable = ReferencePool::Acquire<OperatorVariable>();
        variable->SetValue(std::move(value));
        return variable;
    }
};

using VarBoolean = OperatorVariable<bool>;
using VarInt32 = OperatorVariable<int>;
using VarInt64 = OperatorVariable<int64_t>;
using VarSingle = OperatorVariable<float>;
using VarDouble = OperatorVariable<double>;
using VarString = OperatorVariable<std::string>;

extern template class TypedVariable<bool>;
extern template class TypedVariable<int>;
extern template class TypedVariable<int64_t>;
extern template class TypedVariable<float>;
extern template class TypedVariable<double>;
extern template class TypedVariable<std::string>;

}  // namespace tarnik
