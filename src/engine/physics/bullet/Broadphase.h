#pragma once

#include <functional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/bullet/Proxy.h"

namespace Engine {

/// Two proxies that have just come to touch.
struct Contact {
    Proxy* first;
    Proxy* second;
};

/// Keeps the pairs whose bounds overlap, and finds the contacts that begin among them.
///
/// Bullet's own broadphase pairs still bodies too, and reorders its tree by memory address, so that no two runs are
/// alike. Here only a proxy that moves looks for partners, in an order that depends on nothing but the scene. Each
/// proxy lists its pairs, so that a step visits only those of what moved, while Bullet's pair list, which each of its
/// passes walks whole, holds only the touching pairs that it must keep apart and that have an awake side.
class Broadphase {
public:
    Broadphase(btOverlappingPairCache& pairs, btDispatcher& dispatcher) : pairs_(pairs), dispatcher_(dispatcher) {}

    /// Enters the proxy where it stands. That alone makes no pairs.
    void Insert(Proxy& proxy);
    void Move(Proxy& proxy);
    /// The same for a simulated proxy, which keeps its place in the tree while it stays near.
    void Follow(Proxy& proxy);
    /// The proxy must live until the next `Update` has dropped its pairs.
    void Remove(Proxy& proxy);

    /// Brings the pairs up to date with the moves and removals, and wakes the sleepers that those disturb.
    void Update(std::vector<Contact>& begun);

    /// Hands Bullet those of the proxy's pairs that it must now keep apart, and takes back those it need not.
    void HandOn(Proxy& proxy);

    /// Visits the proxies within `volume` that have never moved.
    void ForEachStill(const btDbvtVolume& volume, const std::function<void(Proxy&)>& visit);

private:
    /// Two proxies whose bounds overlap, the first the one entered first.
    struct Pairing {
        Proxy* first;
        Proxy* second;
        /// As the last review found them, with a skin's more room for shapes that touched before.
        bool touches = false;
        /// Whether Bullet's list holds it.
        bool isHandedOn = false;
        /// The `Update` that last reviewed it.
        int reviewedIn = 0;

        Proxy& Partner(const Proxy& proxy) const { return &proxy == first ? *second : *first; }
        /// Bullet walks all the pairs it holds in each of its passes, so it is given those that it moves. It finds
        /// contact points only where shapes meet, and keeps them while they are less than a skin apart, as `touches`
        /// does.
        bool IsForBullet() const {
            return touches && first->Resists(*second) && (first->IsAwake() || second->IsAwake());
        }
    };

    struct Tree {
        btDbvt nodes;
        /// Leaves put in since it was last balanced.
        int insertions = 0;

        /// Bodies come in rows and towers, which grow a lopsided tree.
        void BalanceAfter(int allowedInsertions);
    };

    Tree& TreeOf(const Proxy& proxy) { return proxy.everMoved ? moving_ : still_; }
    void Enter(Proxy& proxy, const btDbvtVolume& volume);
    void MoveTo(Proxy& proxy, btDbvtVolume volume);
    template <class Visit>
    void Query(const Tree& tree, const btDbvtVolume& volume, const Visit& visit);
    void PairUp(Proxy& proxy);
    /// False when the pair has ended.
    bool Review(Pairing& pairing, std::vector<Contact>& begun);
    void Unpair(int index);
    void HandOn(Pairing& pairing);

    btOverlappingPairCache& pairs_;
    btDispatcher& dispatcher_;
    Tree still_;
    Tree moving_;
    std::vector<Pairing> pairings_;
    /// Places in `pairings_` left by pairs that ended, taken last first.
    std::vector<int> freePairings_;
    /// The moved and the removed proxies, whose pairs the next `Update` reviews.
    std::vector<Proxy*> moved_;
    int updates_ = 0;
    int pairMarks_ = 0;
    btNodeStack stack_;
};

}  // namespace Engine
