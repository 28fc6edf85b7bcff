/*
 * Turns a content node into clips or a controller on the first request and afterwards answers from
 * a cache keyed by the node's hash.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

template <class Asset, class Reader>
const Asset& Load(std::map<uint64_t, Asset>& cache, const ContentNode& source, Reader read) {
    if (const auto found = cache.find(source.Hash()); found != cache.end()) return found->second;
    ContentLibrary& content = Engine::Current().Content();
    if (!source.IsMap()) content.CheckPath(source);
    // The map never moves its elements, so references handed out stay valid as it grows. If
    // reading throws, nothing is cached.
    return cache.emplace(source.Hash(), read(source.IsMap() ? source : content.Document(source.Text()))).first->second;
}

}  // namespace

const ClipSet& AnimationLibrary::Clips(const ContentNode& source) {
    return Load(m_Clips, source, [this](const ContentNode& node) { return ClipSet::Read(node, m_PathIds); });
}

const AnimatorController& AnimationLibrary::Controller(const ContentNode& source) {
    return Load(m_Controllers, source,
                [this](const ContentNode& node) { return AnimatorController::Read(node, *this); });
}

}  // namespace engine
