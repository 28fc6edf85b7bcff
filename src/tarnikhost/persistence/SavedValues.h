// Observable values that are bound to one key of the save: creating one is the load, and every set is the save.
#pragma once

#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "tarnik/datanode/IDataNode.h"
#include "tarnik/variable/BindableProperty.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

// How each type is read and written.
namespace saved {

bool Read(std::string_view key, bool fallback);
int Read(std::string_view key, int fallback);
int64_t Read(std::string_view key, int64_t fallback);
float Read(std::string_view key, float fallback);
double Read(std::string_view key, double fallback);
std::string Read(std::string_view key, const std::string& fallback);

void Write(std::string_view key, bool value);
void Write(std::string_view key, int value);
void Write(std::string_view key, int64_t value);
void Write(std::string_view key, float value);
void Write(std::string_view key, double value);
void Write(std::string_view key, const std::string& value);
void Remove(std::string_view key);

// By name. A name that is no member gives the zero member, whatever the default.
template <NamedEnum E>
E Read(std::string_view key, E fallback) {
    return ParseEnum<E>(Read(key, NameOf(fallback))).value_or(E{});
}

template <NamedEnum E>
void Write(std::string_view key, E value) {
    Write(key, NameOf(value));
}

template <class T>
std::string Joined(const std::vector<T>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += Format(i == 0 ? "{0}" : ";{0}", items[i]);
    return text;
}

template <class T>
std::vector<T> Read(std::string_view key, const std::vector<T>& fallback) {
    const std::string text = Read(key, Joined(fallback));
    std::vector<T> items;
    for (const std::string_view piece : Split(text, ';')) {
        if constexpr (std::same_as<T, std::string>) {
            items.emplace_back(piece);
        } else if (const std::optional<T> item = ParseNumber<T>(piece)) {
            items.push_back(*item);
        } else {
            throw FormatError(Format("The saved value of '{0}' is not a list of numbers: '{1}'.", key, text));
        }
    }
    return items;
}

template <class T>
void Write(std::string_view key, const std::vector<T>& items) {
    Write(key, Joined(items));
}

IDataNode& NodeAt(std::string_view path, IDataNode* parent);

// For a stored value that play can never write and that would break the game's sums or its progress: the load fails,
// and the message names the key and the value.
[[noreturn]] void Refuse(std::string_view key, std::string_view problem, const FormatArg& value);
// For one that a change of content can have made stale: the game goes on with the replacement, and says so.
void WarnReplaced(std::string_view key, std::string_view problem, const FormatArg& value, const FormatArg& replacement);

}  // namespace saved

template <class T, class Self>
class SavedValue : public BindableProperty<T> {
public:
    // Under a plain key. The caller releases it.
    static Self* Create(std::string_view saveKey, const T& defalutValue = {}) {
        T stored = saved::Read(saveKey, defalutValue);
        Self* value = ReferencePool::Acquire<Self>();
        value->m_SaveKey = saveKey;
        value->SetValueWithoutEvent(std::move(stored));
        return value;
    }

    // Under the full name of the node at that path below `node`, or below the root. That node owns it.
    static Self* Create(std::string_view dataNodeKey, const T& defalutValue, IDataNode* node) {
        IDataNode& holder = saved::NodeAt(dataNodeKey, node);
        Self* value = Create(holder.FullName(), defalutValue);
        holder.SetData(value);
        return value;
    }

    // Writes after the callbacks, also when nothing changed or one of them threw. A callback may set it again, so it
    // is the value then in memory that is written.
    void SetValue(T value) override {
        const Ref<SavedValue> self = this;
        const auto write = [&] { self ? saved::Write(m_SaveKey, this->m_Value) : void(); };
        ++m_SetsUnderWay;
        const ScopeExit done([&] { m_SetsUnderWay -= self ? 1 : 0; });
        try {
            BindableProperty<T>::SetValue(std::move(value));
        } catch (...) {
            write();
            throw;
        }
        write();
    }

    void Clear() override {
        // Released by one of its own callbacks: this is the last moment at which it knows its key.
        if (std::exchange(m_SetsUnderWay, 0) > 0) saved::Write(m_SaveKey, this->m_Value);
        BindableProperty<T>::Clear();
        this->m_Value = T();
    }

    // Deletes the key. The value in memory stays.
    void RemoveValue() { saved::Remove(m_SaveKey); }

    const std::string& SaveKey() const { return m_SaveKey; }

    [[noreturn]] void Refuse(std::string_view problem) const { saved::Refuse(m_SaveKey, problem, this->m_Value); }

    // Saved too, so that the warning is given once.
    void Replace(T replacement, std::string_view problem) {
        saved::WarnReplaced(m_SaveKey, problem, this->m_Value, replacement);
        SetValue(std::move(replacement));
    }

protected:
    std::string m_SaveKey;

private:
    int m_SetsUnderWay = 0;
};

class BindableBoolSave final : public SavedValue<bool, BindableBoolSave> {};
class BindableIntSave final : public SavedValue<int, BindableIntSave> {};
class BindableLongSave final : public SavedValue<int64_t, BindableLongSave> {};
class BindableFloatSave final : public SavedValue<float, BindableFloatSave> {};
class BindableDoubleSave final : public SavedValue<double, BindableDoubleSave> {};
class BindableStringSave final : public SavedValue<std::string, BindableStringSave> {};

// A moment in UTC.
class BindableTimeSave final : public SavedValue<Ticks, BindableTimeSave> {
public:
    std::string ToString() const override;
};

template <NamedEnum E>
class BindableEnumSave final : public SavedValue<E, BindableEnumSave<E>> {};

// A change of an item is written first and then announced, whether or not anything changed.
template <class T>
class BindableListSave final : public SavedValue<std::vector<T>, BindableListSave<T>> {
public:
    const T& operator[](int index) const { return this->m_Value[Checked(index)]; }

    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(this->m_Value, item);
        return found == this->m_Value.end() ? -1 : static_cast<int>(found - this->m_Value.begin());
    }

    void SetAt(int index, T item) {
        this->m_Value[Checked(index)] = std::move(item);
        Commit();
    }

    void AddValue(T item) {
        this->m_Value.push_back(std::move(item));
        Commit();
    }

    void RemoveValue(const T& item) {
        const int index = IndexOf(item);
        index < 0 ? Commit() : RemoveValueAt(index);
    }

    void RemoveValueAt(int index) {
        this->m_Value.erase(this->m_Value.begin() + Checked(index));
        Commit();
    }

private:
    int Checked(int index) const {
        if (index >= 0 && index < std::ssize(this->m_Value)) return index;
        throw std::out_of_range(Format("m_Value count:{0} <= idx:{1}", this->m_Value.size(), index));
    }

    void Commit() {
        saved::Write(this->m_SaveKey, this->m_Value);
        this->Notify(this->m_Value);
    }
};

extern template class SavedValue<bool, BindableBoolSave>;
extern template class SavedValue<int, BindableIntSave>;
extern template class SavedValue<int64_t, BindableLongSave>;
extern template class SavedValue<float, BindableFloatSave>;
extern template class SavedValue<double, BindableDoubleSave>;
extern template class SavedValue<Ticks, BindableTimeSave>;

}  // namespace tarnikhost
