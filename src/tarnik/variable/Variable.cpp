#include "tarnik/variable/Variable.h"

namespace tarnik {

void StoreVariable(Variable*& slot, Variable* variable) {
    if (slot == variable) return;
    if (Variable* earlier = std::exchange(slot, variable)) ReferencePool::Release(earlier);
}

template class TypedVariable<bool>;
template class TypedVariable<int>;
template class TypedVariable<int64_t>;
template class TypedVariable<float>;
template class TypedVariable<double>;
template class TypedVariable<std::string>;

}  // namespace tarnik
