#include "engine/physics/bullet/Broadphase.h"

#include <algorithm>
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

void Broadphase::MoveTo(Proxy& proxy, btDbvtVolume volume) {
    if (proxy.everMoved) {
        // Its leaf is kept, and put back where it now fits.
        moving_.nodes.update(proxy.leaf, volume);
    } else {
        still_.nodes.remove(proxy.leaf);
        proxy.everMoved = true;
        Enter(proxy, volume);
    }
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
    proxy.isRemoved = true;
    if (!std::exchange(proxy.justMoved, true)) moved_.push_back(&proxy);
}

void Broadphase::ForEachStill(const btDbvtVolume& volume, const std::function<void(Proxy&)>& visit) {
    Query(still_, volume, visit);
}

void Broadphase::Update(std::vector<Contact>& begun) {
    // The moving tree is never rebuilt: a leaf finds its place again each time it moves. A carried tower moves all its
    // blocks in every step, so a rebuild came every twenty steps or so, and made that step several times dearer.
    still_.BalanceAfter(still_.nodes.m_leaves / 4);
    if (moved_.empty()) return;
    ++updates_;

    for (Proxy* proxy : moved_) {
        if (!proxy->isRemoved && proxy->seeksPairs) PairUp(*proxy);
    }
    for (Proxy* proxy : moved_) {
        // Last first, so that a pair that ends leaves in its place one that has been seen.
        for (int i = static_cast<int>(proxy->pairings.size()) - 1; i >= 0; --i) {
            const int index = proxy->pairings[i];
            Pairing& pairing = pairings_[index];
            if (std::exchange(pairing.reviewedIn, updates_) == updates_) continue;
            if (!Review(pairing, begun)) Unpair(index);
        }
    }

    for (Proxy* proxy : moved_) proxy->justMoved = proxy->seeksPairs = false;
    moved_.clear();
}

void Broadphase::PairUp(Proxy& proxy) {
    const int mark = ++pairMarks_;
    proxy.pairMark = mark;
    for (const int index : proxy.pairings) pairings_[index].Partner(proxy).pairMark = mark;
    const auto pairUp = [&](Proxy& other) {
        if (other.pairMark == mark || !proxy.Meets(other)) return;
        other.pairMark = mark;
        const bool isFirst = proxy.handle.m_uniqueId < other.handle.m_uniqueId;
        const Pairing pairing{isFirst ? &proxy : &other, isFirst ? &other : &proxy};
        int index = static_cast<int>(pairings_.size());
        if (freePairings_.empty()) {
            pairings_.push_back(pairing);
        } else {
            index = freePairings_.back();
            freePairings_.pop_back();
            pairings_[index] = pairing;
        }
        proxy.pairings.push_back(index);
        other.pairings.push_back(index);
    };
    Query(still_, proxy.leaf->volume, pairUp);
    Query(moving_, proxy.leaf->volume, pairUp);
}

void Broadphase::Unpair(int index) {
    Pairing& pairing = pairings_[index];
    if (pairing.isHandedOn) pairs_.removeOverlappingPair(&pairing.first->handle, &pairing.second->handle, &dispatcher_);
    for (Proxy* side : {pairing.first, pairing.second}) {
        std::vector<int>& list = side->pairings;
        *std::ranges::find(list, index) = list.back();
        list.pop_back();
    }
    freePairings_.push_back(index);
}

void Broadphase::HandOn(Proxy& proxy) {
    for (const int index : proxy.pairings) HandOn(pairings_[index]);
    proxy.hasWokenOrSlept = false;
}

void Broadphase::HandOn(Pairing& pairing) {
    const bool isForBullet = pairing.IsForBullet();
    if (isForBullet == pairing.isHandedOn) return;
    pairing.isHandedOn = isForBullet;
    if (isForBullet) {
        pairs_.addOverlappingPair(&pairing.first->handle, &pairing.second->handle);
    } else {
        pairs_.removeOverlappingPair(&pairing.first->handle, &pairing.second->handle, &dispatcher_);
    }
}

bool Broadphase::Review(Pairing& pairing, std::vector<Contact>& begun) {
    Proxy& a = *pairing.first;
    Proxy& b = *pairing.second;
    const bool isBroken = a.isRemoved || b.isRemoved;
    if (!isBroken && !a.justMoved && !b.justMoved) return true;

    if (a.Resists(b)) {
        // Simulated bodies wake one another as the simulation settles them; what is not simulated, here.
        const auto disturbs = [](const Proxy& p) { return p.isRemoved || (p.justMoved && !p.isSimulated); };
        if (disturbs(a)) b.Wake();
        if (disturbs(b)) a.Wake();
    }
    if (isBroken || !a.Meets(b) || !Intersect(a.leaf->volume, b.leaf->volume)) return false;

    const bool touched = pairing.touches;
    pairing.touches = a.Touches(b, touched ? Proxy::kSkin : Proxy::kSkin / 10);
    if (pairing.touches && !touched) begun.push_back({&a, &b});
    // A sleeping body may have lost what it lay on, which then moves away faster than a body at rest jitters.
    if (touched && !pairing.touches) {
        constexpr float kLeavingShare = 0.5f;
        if (!a.IsAwake() && b.Stirs(a, kLeavingShare)) a.Wake();
        if (!b.IsAwake() && a.Stirs(b, kLeavingShare)) b.Wake();
    }
    HandOn(pairing);
    return true;
}

}  // namespace Engine
