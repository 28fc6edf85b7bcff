// Pooled views on parts of an entity or a form. Their owner makes them when it is shown or opened, updates them in
// every frame, and releases them when it hides or closes. A view may own views in turn.
#pragma once

#include <concepts>
#include <vector>

#include "base/UserData.h"
#include "game/common/binding/ButtonOwner.h"
#include "tarnikhost/events/EventSubscriber.h"

namespace game {

class EntityChildView;

// The list of views that entities, forms and views keep. It may change while it is being updated.
// Lookups go by exact type: a subclass does not match.
class ChildViewOwner {
public:
    template <class K>
    Ref<K> AddChildEntity(SceneObject& root, const UserData& userData = {});
    void AddChildEntity(EntityChildView& childView);
    // Releases the view; false if it was not listed.
    bool RemoveChildEntity(EntityChildView* child);

    template <class K, std::predicate<K&> Predicate>
    Ref<K> GetEntityChild(Predicate predicate) const {
        for (size_t i = 0; i < childViewList.size(); ++i) {
            K* view = static_cast<K*>(ChildAt(i, TypeOf<K>()));
            if (view && predicate(*view)) return view;
        }
        return nullptr;
    }
    template <class K>
    Ref<K> GetEntityChild() const {
        return GetEntityChild<K>(Any);
    }

    template <class K, std::predicate<K&> Predicate>
    void GetEntitiesChild(Predicate predicate, std::vector<Ref<K>>* results) const {
        if (!results) return RejectMissingResults();
        results->clear();
        GetEntityChild<K>([&](K& view) {
            if (predicate(view)) results->push_back(&view);
            return false;
        });
    }
    template <class K>
    void GetEntitiesChild(std::vector<Ref<K>>* results) const {
        GetEntitiesChild<K>(Any, results);
    }
    template <class K, std::predicate<K&> Predicate>
    std::vector<Ref<K>> GetEntitiesChild(Predicate predicate) const {
        std::vector<Ref<K>> results;
        GetEntitiesChild<K>(predicate, &results);
        return results;
    }
    template <class K>
    std::vector<Ref<K>> GetEntitiesChild() const {
        return GetEntitiesChild<K>(Any);
    }

    const std::vector<Ref<EntityChildView>>& ChildViews() const { return childViewList; }

protected:
    ~ChildViewOwner() = default;
    void UpdateChildViews(float elapseSeconds, float realElapseSeconds);
    void ReleaseChildViews();
    virtual void RejectMissingResults() const;

private:
    static constexpr auto Any = [](const auto&) { return true; };

    // Null if it has another type.
    EntityChildView* ChildAt(size_t index, const Type& type) const;

    std::vector<Ref<EntityChildView>> childViewList;
    size_t m_NextToUpdate = 0;
};

// Releasing a view ends its subscriptions and the tweens that it owns.
class EntityChildView : public IReference, public Subscribing, public ChildViewOwner {
public:
    // The instance may have served something else, so its fields start from their defaults again.
    template <class K>
    static Ref<K> Create(SceneObject& root, const UserData& data = {}) {
        const Ref<K> view = ReferencePool::Acquire<K>();
        *view = K();
        view->Root = &root;
        static_cast<EntityChildView&>(*view).OnShow(data);
        return view;
    }

    Ref<SceneObject> Root;

    virtual void OnShow(const UserData&) {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void Clear() override;

private:
    void RejectMissingResults() const override;
};

template <class K>
Ref<K> ChildViewOwner::AddChildEntity(SceneObject& root, const UserData& userData) {
    const Ref<K> view = EntityChildView::Create<K>(root, userData);
    if (view) AddChildEntity(*view);
    return view;
}

template <class T>
class EntityChildViewBindBehaviour : public EntityChildView {
public:
    Ref<T> BindComponent;

    void OnShow(const UserData&) override { BindComponent = Root->template GetComponent<T>(); }
};

template <class T>
class EntityChildViewUIBindBehaviour : public EntityChildViewBindBehaviour<T>, public ButtonOwner {
public:
    void OnShow(const UserData& userData) override {
        EntityChildViewBindBehaviour<T>::OnShow(userData);
        ListenTo(*this->BindComponent);
    }

    void Clear() override {
        EntityChildView::Clear();
        ReleaseButtonListeners();
    }
};

}  // namespace game
