#include "tarnik/variable/BindableProperty.h"

namespace tarnik {

template class BindableProperty<bool>;
template class BindableProperty<int>;
template class BindableProperty<int64_t>;
template class BindableProperty<float>;
template class BindableProperty<double>;
template class BindableProperty<std::string>;

}  // namespace tarnik
