#include "engine/physics/bullet/Broadphase.h"

#include <utility>

namespace Engine {

void Broadphase::Tree::BalanceAfter(int allowedInsertions) {
    // Bullet pairs up the last leaves of a branch in cubic time, so leave it few.
    constexpr int kLeavesPairedUp = 4;
    if (insertions <= allowedInsertions) return;
    nodes.optimizeTopDown(kLeavesPairedUp);
    insertions = 0;
}

template <class Visit>
void Broadphase::Query(const Tree& tree, const btDbvtVolume& volume, const Visit& visit) {
    struct Collector final : btDbvt::ICollide {
        explicit Collector(const Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Proxy*>(leaf->data)); }
        const Visit& visit;
    } collector(visit);
    tree.nodes.collideTVNoStackAlloc(tree.nodes.m_root, volume, stack_, collector);
}

void Broadphase::Insert(Proxy& proxy) {
    Enter(proxy, proxy.Bounds());
}

void Broadphase::Enter(Proxy& proxy, const btDbvtVolume& volume) {
    Tree& tree = TreeOf(proxy);
    proxy.leaf = tree.nodes.insert(volume, &proxy);
    ++tree.insertions;
}

void Broadphase::Move(Proxy& proxy) {
    MoveTo(proxy, proxy.Bounds());
}

void Broadphase::MoveTo(Proxy& proxy, const btDbvtVolume& volume) {
    TreeOf(proxy).nodes.remove(proxy.leaf);
    proxy.everMoved = true;
    Enter(proxy, volume);
    proxy.seeksPairs = true;
    if (!std::exchange(proxy.justMoved, true)) moved_.push_back(&proxy);
}

void Broadphase::Follow(Proxy& proxy) {
    btDbvtVolume bounds = proxy.Bounds();
    if (proxy.everMoved && proxy.leaf->volume.Contain(bounds)) {
        // Its partners are those it had: only whether it touches them may have changed.
        if (!std::exchange(proxy.justMoved, true)) moved_.push_back(&proxy);
        return;
    }
    // Room for a body that shivers in a pile, so that it need not be entered anew at every step.
    bounds.Expand(btVector3(Proxy::kSkin, Proxy::kSkin, Proxy::kSkin));
    MoveTo(proxy, bounds);
}

void Broadphase::Remove(Proxy& proxy) {
    if (proxy.leaf) TreeOf(proxy).nodes.remove(std::exchange(proxy.leaf, nullptr));
    proxy.isRemoved = hasRemovals_ = true;
}

void Broadphase::ForEachStill(const btDbvtVolume& volume, const std::function<void(Proxy&)>& visit) {
    Query(still_, volume, visit);
}

void Broadphase::Update(std::vector<Contact>& begun) {
    still_.BalanceAfter(still_.nodes.m_leaves / 4);
    if (moved_.empty() && !hasRemovals_) return;
    moving_.BalanceAfter(moving_.nodes.m_leaves * 16);

    for (Proxy* proxy : moved_) {
        if (proxy->isRemoved || !proxy->seeksPairs) continue;
        const auto pairUp = [&](Proxy& other) {
            const bool isOthersTurn = other.seeksPairs && other.handle.m_uniqueId <= proxy->handle.m_uniqueId;
            if (!isOthersTurn && proxy->Meets(other)) pairs_.addOverlappingPair(&proxy->handle, &other.handle);
        };
        Query(still_, proxy->leaf->volume, pairUp);
        Query(moving_, proxy->leaf->volume, pairUp);
    }

    // A removed pair's place is taken by the last one.
    btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; --i) {
        if (!Review(pairs[i], begun))
            pairs_.removeOverlappingPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1, &dispatcher_);
    }

    for (Proxy* proxy : moved_) proxy->justMoved = proxy->seeksPairs = false;
    moved_.clear();
    hasRemovals_ = false;
}

bool Broadphase::Review(btBroadphasePair& pair, std::vector<Contact>& begun) {
    Proxy& a = Proxy::Of(pair.m_pProxy0);
    Proxy& b = Proxy::Of(pair.m_pProxy1);
    const bool isBroken = a.isRemoved || b.isRemoved;
    if (!isBroken && !a.justMoved && !b.justMoved) return true;

    if (!a.Resists(b)) {
        pairs_.cleanOverlappingPair(pair, &dispatcher_);
    } else {
        // Simulated bodies wake one another as the simulation settles them; what is not simulated, here.
        const auto disturbs = [](const Proxy& p) { return p.isRemoved || (p.justMoved && !p.isSimulated); };
        if (disturbs(a)) b.Wake();
        if (disturbs(b)) a.Wake();
    }
    if (isBroken || !a.Meets(b) || !Intersect(a.leaf->volume, b.leaf->volume)) return false;

    int& touches = pair.m_internalTmpValue;
    const bool touched = touches;
    touches = a.Touches(b, touched ? Proxy::kSkin : Proxy::kSkin / 10);
    if (touches && !touched) begun.push_back({&a, &b});
    // A sleeping body may have lost what it lay on, which then moves away faster than a body at rest jitters.
    if (touched && !touches) {
        constexpr float kLeavingShare = 0.5f;
        if (!a.IsAwake() && b.Stirs(a, kLeavingShare)) a.Wake();
        if (!b.IsAwake() && a.Stirs(b, kLeavingShare)) b.Wake();
    }
    return true;
}

}  // namespace Engine
