/*
 * Mirrors colliders into a Bullet collision world and answers ray, sweep, overlap and trigger
 * questions from it. Join puts a collider in the world, Sync copies its geometry and pose to its
 * Bullet object, Leave takes it out and Release frees that object. Public queries and Step sync
 * the members first, then run a Bullet test whose callback screens candidates through Filter. Step
 * compares the trigger contacts it finds with the stored pairs and turns the result into enter,
 * stay and exit hooks. The members, pairs and change counters all live in one World.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace detail {

/// A collider's Bullet object with the geometry and pose it was last given.
struct ColliderBody {
    // Its user pointer leads back to the Collider; ColliderOf depends on that to turn a Bullet
    // result into a collider.
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderGeometry geometry;
    glm::vec3 scale{0};
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    int index = -1;  // in the world's member list; -1 when out of the world
    // World::characterEpoch starts at 1, so the 0 here makes the first IsCharacter call work the
    // answer out instead of using the cached flag.
    std::uint32_t characterEpoch = 0;
    bool character = false;  // part of a character: controllers do not collide with it
};

namespace {

constexpr float kFar = 1e5f;         // length of an endless ray
constexpr float kTouching = 1e-4f;   // contacts this far apart still count as touching
constexpr float kBoxMargin = 0.01f;  // Bullet rounds box corners by its margin

/// The pair of a trigger contact, lower id first.
struct PairKey {
    // Defaulted comparison orders by a, then b. Both the pair map and the sorted contact list in
    // Step use this order, which is what lets Step merge them.
    std::uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct Pair {
    // Same order as the key: a is the collider whose id is PairKey::a. References rather than
    // pointers, because a hook may destroy either collider while the pair is being handled.
    Ref<Collider> a, b;
    // Which sides OnTriggerEnter went to; OnTriggerStay and OnTriggerExit go to those sides only.
    bool enteredA = false, enteredB = false;
};

struct World {
    // Declaration order matters: the dispatcher takes the configuration's address and the
    // collision world takes the addresses of all three, so they must be constructed before it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<Collider*> members;  // in the world, in no particular order
    std::map<PairKey, Pair> pairs;
    std::uint64_t nextId = 1;
    std::uint32_t characterEpoch = 1;
    // Goes up when a collider joins or leaves, when scenery in the world moves or changes shape,
    // and when CharactersChanged is called. An unchanged value therefore means none of these
    // happened since it was last read.
    std::uint64_t sceneryRevision = 1;
    glm::vec3 gravity{0, -9.81f, 0};
    bool systemAdded = false;
};

// Never freed, so colliders destroyed at the end of the process still find it.
World& world() {
    static World* w = new World;
    return *w;
}

btVector3 Bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 Glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Gives null for a Bullet object without a user pointer, such as the temporary query objects built
// on the stack below.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Exact float comparison is intended: this detects that a value was changed, and a tiny difference
// just costs a rebuilt shape.
bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.shape == b.shape && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.upright == b.upright;
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderGeometry& g, glm::vec3 scale) {
    // Mirrored (negative) scales give the same shape as positive ones, since Bullet sizes must not
    // be negative.
    const glm::vec3 s = glm::abs(scale);
    switch (g.shape) {
        case ColliderShape::Box: {
            const glm::vec3 half = glm::max(glm::abs(g.size) * s * 0.5f, glm::vec3(1e-4f));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // The margin lies inside the box, so the outer size stays the same. It is capped for
            // thin boxes: a size of (1, 0.01, 1) has a smallest half extent of 0.005, so the
            // margin becomes 0.0025 instead of 0.01.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Sphere:
            // A sphere cannot be stretched, so the largest axis scale sets its radius.
            return std::make_unique<btSphereShape>(std::max(std::abs(g.radius) * std::max({s.x, s.y, s.z}), 1e-4f));
        case ColliderShape::Capsule: {
            const float r = std::max(std::abs(g.radius) * std::max(s.x, s.z), 1e-4f);
            // Total height, never less than the two end caps. With radius 0.5, height 2 and scale
            // (2, 1, 1), r becomes 1 and h stays 2, which leaves a cylinder part of 0: a sphere.
            const float h = std::max(std::abs(g.height) * s.y, 2 * r);
            // Bullet measures a capsule's height between the cap centres, so both radii are taken
            // off the total. Radius 0.5 and height 2 give a cylinder part of 1.
            return std::make_unique<btCapsuleShape>(r, h - 2 * r);
        }
    }
    return nullptr;
}

// Searches the object's parents at most once per epoch and caches the answer in the body, because
// filters ask this for many candidates. CharactersChanged starts a new epoch and so drops the
// cached answers. The collider must already have a body, which Join creates.
bool IsCharacter(Collider& c) {
    ColliderBody* body = PhysicsAccess::Body(c);
    World& w = world();
    if (body->characterEpoch != w.characterEpoch) {
        body->characterEpoch = w.characterEpoch;
        body->character = dynamic_cast<CharacterController*>(&c) || c.Owner().GetInParent<CharacterController>() ||
                          c.Owner().GetInParent<NavAgent>();
    }
    return body->character;
}

bool IsScenery(Collider& c) {
    return !c.isTrigger && !IsCharacter(c);
}

void Step();

// Registers Step the first time a collider joins. The flag lives in World, so later joins do not
// register it again.
void EnsureSystem() {
    World& w = world();
    if (w.systemAdded) return;
    w.systemAdded = true;
    Engine::AddSystem(Engine::Stage::FixedStep, [] { Step(); });
}

/// What a query accepts.
struct Filter {
    LayerMask mask = LayerMask::Everything();
    QueryTriggers triggers = QueryTriggers::Include;
    const Collider* self = nullptr;  // never reported, nor anything on its object
    bool sceneryOnly = false;

    // Called from the needsCollision overrides, which replace Bullet's own group and mask test;
    // this is the whole filter. The character test comes late because it may have to search the
    // object's parents.
    bool Accepts(const btCollisionObject* object) const {
        Collider* c = ColliderOf(object);
        if (!c || c == self) return false;
        if (!mask.Contains(c->Layer())) return false;
        if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
        // Colliders on one object ignore each other, so a trigger does not report a solid collider
        // beside it, and a controller is not blocked by its own object.
        if (self && &c->Owner() == &self->Owner()) return false;
        if (sceneryOnly && !IsScenery(*c)) return false;
        return !c->IsDoomed();
    }
};

// Equal distances are settled by id, so the result does not depend on the order in which Bullet
// reports hits. Both references must still be alive, which holds while the hits are being sorted
// right after the test.
bool HitOrder(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.TryGet()->Id() < y.collider.TryGet()->Id();
}

// Collects one hit per reported collider and returns them nearest first. The direction need not be
// normalized: (0, 0, 2) with maxDistance 10 ends the ray 10 units along z, and a hit fraction of
// 0.25 is reported as distance 2.5.
std::vector<RaycastHit> RayHits(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Filter& filter) {
    struct Callback : btCollisionWorld::RayResultCallback {
        const Filter* filter = nullptr;
        float length = 0;
        btVector3 from, to;
        std::vector<RaycastHit> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            const float distance = r.m_hitFraction * length;
            if (distance <= 1e-5f) return m_closestHitFraction;  // the ray starts inside (or on) this collider
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit hit;
            hit.distance = distance;
            hit.point = Glm(from.lerp(to, r.m_hitFraction));
            hit.normal = glm::normalize(Glm(normal));
            hit.collider = ColliderOf(r.m_collisionObject);
            hits.push_back(hit);
            return m_closestHitFraction;  // stays 1: every collider on the ray is reported
        }
    };
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(len > 0) || !(maxDistance > 0)) return {};
    Physics::SyncTransforms();
    Callback cb;
    cb.filter = &filter;
    // An infinite maxDistance has to be cut to a finite length, since multiplying a zero direction
    // component by infinity would give NaN end points.
    cb.length = std::min(maxDistance, kFar);
    cb.from = Bt(origin);
    cb.to = Bt(origin + direction / len * cb.length);
    world().world.rayTest(cb.from, cb.to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), HitOrder);
    // The explicit move is needed because a member of a local is not moved automatically on
    // return.
    return std::move(cb.hits);
}

// Returns the colliders touching the shape, without duplicates and in id order. With firstOnly the
// list is cut to the lowest id, but all contacts are still gathered first. Callers sync the world
// beforehand.
std::vector<Ref<Collider>> Overlaps(const btConvexShape& shape, const btTransform& pose, const Filter& filter,
                                    bool firstOnly) {
    struct Callback : btCollisionWorld::ContactResultCallback {
        const Filter* filter = nullptr;
        const btCollisionObject* query = nullptr;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet can also report points that are still slightly apart; those beyond the
            // tolerance do not count.
            if (cp.getDistance() > kTouching) return 0;
            // The query object can arrive on either side of the contact, so the other collider is
            // whichever side is not the query.
            const btCollisionObject* other =
                w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
            if (Collider* c = ColliderOf(other)) found.push_back(c);
            return 0;
        }
    };
    btCollisionObject object;
    object.setCollisionShape(const_cast<btConvexShape*>(&shape));
    object.setWorldTransform(pose);
    Callback cb;
    cb.filter = &filter;
    cb.query = &object;
    world().world.contactTest(&object, cb);
    // One collider can report several contact points. Sorting by id puts its copies side by side
    // for unique.
    std::sort(cb.found.begin(), cb.found.end(), [](Collider* x, Collider* y) { return x->Id() < y->Id(); });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    std::vector<Ref<Collider>> out;
    out.reserve(firstOnly ? 1 : cb.found.size());
    for (Collider* c : cb.found) {
        out.emplace_back(c);
        if (firstOnly) break;
    }
    return out;
}

// ---- triggers ----

enum class Contact : std::uint8_t { Enter, Stay, Exit };

/// Whether `c`'s object takes trigger calls: active and not destroyed (a collider destroyed alone still speaks
/// for its object).
bool Listening(const Ref<Collider>& c) {
    const Collider* s = c.TryGet();
    return s && s->Owner().ActiveInHierarchy() && !s->Owner().IsDoomed();
}

/// Calls the hook on every active and enabled component of `self`'s object, with `other`.
void Notify(Contact kind, const Ref<Collider>& self, const Ref<Collider>& other) {
    if (!Listening(self)) return;
    Object& owner = self.TryGet()->Owner();
    std::vector<Ref<Component>> components;  // hooks may add or remove components
    components.reserve(owner.Components().size());
    for (const auto& c : owner.Components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.TryGet();
        Collider* o = other.TryGet();
        // Checked again before each component, because the previous hook may have destroyed the
        // other collider or switched off this object. Either ends the round, while a component
        // that is gone or disabled is just skipped.
        if (!o || !owner.ActiveInHierarchy() || owner.IsDoomed()) return;
        if (!c || !c->IsActiveAndEnabled()) continue;
        // An exception from one hook is reported with the object's path, and the remaining
        // components still get their call.
        try {
            switch (kind) {
                case Contact::Enter: c->OnTriggerEnter(*o); break;
                case Contact::Stay: c->OnTriggerStay(*o); break;
                case Contact::Exit: c->OnTriggerExit(*o); break;
            }
        } catch (const std::exception& e) {
            // Indexed by the value of Contact, so the names must stay in the enum's order.
            static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
            Errors::Report(owner.Path() + " " + c->TypeName() + "." + kNames[int(kind)], e.what());
        } catch (...) {
            Errors::Report(owner.Path() + " " + c->TypeName() + ".trigger hook", "unknown exception");
        }
    }
}

/// An exit, to the sides that had the enter.
void NotifyExit(const Pair& p) {
    if (p.enteredA) Notify(Contact::Exit, p.a, p.b);
    if (p.enteredB) Notify(Contact::Exit, p.b, p.a);
}

// Runs in three phases: gather this step's contacts, merge them with the stored pairs into a list
// of events, then call the hooks. No hook runs before the first two are finished, so hooks that
// change the members or the pairs cannot disturb those loops.
void Step() {
    World& w = world();
    Physics::SyncTransforms();

    // Every contact of a trigger this step.
    struct Callback : btCollisionWorld::ContactResultCallback {
        Filter filter;
        const btCollisionObject* query = nullptr;
        Collider* self = nullptr;
        std::vector<PairKey>* out = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > kTouching) return 0;
            const btCollisionObject* other =
                w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
            if (Collider* c = ColliderOf(other)) {
                out->push_back(self->Id() < c->Id() ? PairKey{self->Id(), c->Id()} : PairKey{c->Id(), self->Id()});
            }
            return 0;
        }
    };
    std::vector<PairKey> current;
    for (Collider* c : w.members) {
        if (!c->isTrigger || c->IsDoomed()) continue;
        Callback cb;
        // The rest of the filter keeps its defaults, so all layers count and triggers also detect
        // other triggers.
        cb.filter.self = c;
        btCollisionObject* object = &PhysicsAccess::Body(*c)->object;
        cb.query = object;
        cb.self = c;
        cb.out = &current;
        w.world.contactTest(object, cb);
    }
    // Two triggers that touch each find the other, and a contact may have several points, so the
    // same key can occur more than once. Sorting also prepares the merge below.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    // The colliders of new pairs, found by id.
    std::vector<Collider*> byId;
    if (!current.empty()) {
        byId = w.members;
        std::sort(byId.begin(), byId.end(), [](Collider* x, Collider* y) { return x->Id() < y->Id(); });
    }
    // The id must belong to a current member. It does here, because the keys come from contacts
    // between members and no hook has run since.
    auto find = [&](std::uint64_t id) {
        auto at =
            std::lower_bound(byId.begin(), byId.end(), id, [](Collider* c, std::uint64_t v) { return c->Id() < v; });
        return Ref<Collider>(*at);
    };

    struct Event {
        Contact kind;
        PairKey key;
        Pair pair;
    };
    std::vector<Event> events;
    auto it = w.pairs.begin();
    std::size_t i = 0;
    // Walks two sorted lists side by side. With stored pairs (1,2), (1,5) and current contacts
    // (1,2), (3,4), it yields Stay for (1,2), Exit for (1,5) and Enter for (3,4).
    while (it != w.pairs.end() || i < current.size()) {
        if (i < current.size() && (it == w.pairs.end() || current[i] < it->first)) {
            Pair pair{find(current[i].a), find(current[i].b)};
            events.push_back({Contact::Enter, current[i], pair});
            w.pairs.emplace_hint(it, current[i], pair);
            ++i;
        } else if (i < current.size() && current[i] == it->first) {
            events.push_back({Contact::Stay, it->first, it->second});
            ++it;
            ++i;
        } else {
            // The event keeps a copy of the pair with its entered flags, since the stored one is
            // erased here, before its exit hooks run.
            events.push_back({Contact::Exit, it->first, it->second});
            it = w.pairs.erase(it);
        }
    }

    // Hooks may end pairs: a collider that leaves the world sends the exits of its pairs itself, at once.
    for (const Event& e : events) {
        if (e.kind == Contact::Exit) {
            NotifyExit(e.pair);
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            // Looked up again for the second side, because the first side's hook may have removed
            // the pair.
            auto found = w.pairs.find(e.key);
            if (found == w.pairs.end()) break;  // ended by a hook of this step
            Pair& p = found->second;
            // Copies, not references into the pair: the hook called below may erase it while
            // Notify is still using them.
            const Ref<Collider> self = side == 0 ? p.a : p.b;
            const Ref<Collider> other = side == 0 ? p.b : p.a;
            bool& entered = side == 0 ? p.enteredA : p.enteredB;
            if (e.kind == Contact::Enter) {
                // Recorded before the hook is called. If the hook makes a collider leave the
                // world, Leave then sees the flag and sends this side its exit.
                entered = Listening(self);
            } else if (!entered) {
                continue;
            }
            Notify(e.kind, self, other);  // may erase `p`
        }
    }
}

}  // namespace

// ---- the world ----

namespace PhysicsWorld {

// Ids start at 1 and are not reused. They order hits and pairs, so results do not depend on memory
// addresses.
std::uint64_t NextId() {
    return world().nextId++;
}

bool Contains(const Collider& c) {
    const ColliderBody* body = PhysicsAccess::Body(const_cast<Collider&>(c));
    return body && body->index >= 0;
}

// Does nothing when the collider is already in the world. The body is created on the first join
// and kept through Leave, so joining again reuses it.
void Join(Collider& c) {
    World& w = world();
    EnsureSystem();
    ColliderBody*& body = PhysicsAccess::Body(c);
    if (!body) {
        body = new ColliderBody;
        body->object.setUserPointer(&c);
    }
    if (body->index >= 0) return;
    body->shape.reset();  // rebuilt by Sync
    // Must come before the index is set: while the index is -1, Sync skips the bounds update,
    // which needs an object Bullet already holds. Adding the object below computes its bounds.
    Sync(c);
    body->index = static_cast<int>(w.members.size());
    w.members.push_back(&c);
    ++w.sceneryRevision;
    w.world.addCollisionObject(&body->object);
}

void Leave(Collider& c, bool hooks) {
    World& w = world();
    ColliderBody* body = PhysicsAccess::Body(c);
    if (!body || body->index < 0) return;
    w.world.removeCollisionObject(&body->object);
    Collider* last = w.members.back();
    // Fills the gap with the last member instead of shifting the list: removing A from [A, B, C]
    // leaves [C, B], with C at index 0. When the collider is itself the last one, this rewrites
    // its own index, so setting -1 has to come afterwards.
    w.members[body->index] = last;
    PhysicsAccess::Body(*last)->index = body->index;
    w.members.pop_back();
    body->index = -1;
    ++w.sceneryRevision;

    // The pairs are taken out of the map before any exit is sent, so a hook that makes more
    // colliders leave cannot disturb this loop or send the same exit twice.
    std::vector<Pair> ended;
    for (auto it = w.pairs.begin(); it != w.pairs.end();) {
        if (it->first.a == c.Id() || it->first.b == c.Id()) {
            ended.push_back(it->second);
            it = w.pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Without hooks the pairs are still dropped, but no one is told.
    if (!hooks) return;
    for (const Pair& p : ended) NotifyExit(p);
}

// The collider must have left the world first, since Bullet and the member list hold plain
// pointers. Does nothing when there is no body.
void Release(Collider& c) {
    ColliderBody*& body = PhysicsAccess::Body(c);
    delete body;
    body = nullptr;
}

// Compares the object's current pose and geometry with the last ones given to Bullet and passes on
// just the differences, so a collider at rest costs little. Needs the body that Join creates.
void Sync(Collider& c) {
    ColliderBody* body = PhysicsAccess::Body(c);
    const Object& o = c.Owner();
    const ColliderGeometry g = c.Geometry();
    glm::vec3 position = o.Position();
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    if (g.upright) {
        // Upright colliders ignore rotation and scale. With the object at the origin, a center of
        // (0, 1, 0) and scale 2, the collider sits at (0, 1, 0) when upright, and otherwise at (0,
        // 2, 0) before the object's rotation is applied.
        position += g.center;
    } else {
        rotation = o.Rotation();
        scale = o.LossyScale();
        position += rotation * (scale * g.center);
    }
    bool moved = false;
    // A null shape, as Join leaves it, forces a rebuild. The pose is then passed on too, even if
    // it equals the stored defaults.
    if (!body->shape || scale != body->scale || !SameGeometry(g, body->geometry)) {
        body->shape = MakeShape(g, scale);
        body->object.setCollisionShape(body->shape.get());
        body->geometry = g;
        body->scale = scale;
        moved = true;
    }
    if (moved || position != body->position || rotation != body->rotation) {
        body->position = position;
        body->rotation = rotation;
        body->object.setWorldTransform(btTransform(Bt(rotation), Bt(position)));
        if (body->index >= 0) {
            world().world.updateSingleAabb(&body->object);
            // Moving triggers and characters do not count as a scenery change.
            if (IsScenery(c)) ++world().sceneryRevision;
        }
    }
}

// Refreshes the colliders that SweepCapsule and Depenetrate test against. Those two do not sync by
// themselves, so moved scenery must be synced before calling them.
void SyncScenery() {
    for (Collider* c : world().members) {
        if (IsScenery(*c)) Sync(*c);
    }
}

// Cached character flags become stale when controllers or agents come and go. The scenery revision
// rises as well, because a collider can change between scenery and character without moving.
void CharactersChanged() {
    ++world().characterEpoch;
    ++world().sceneryRevision;
}

std::uint64_t SceneryRevision() {
    return world().sceneryRevision;
}

// Finds the first scenery an upright capsule runs into on its way. Here height is the full height,
// caps included; below twice the radius the capsule becomes a sphere. A move of almost no length
// returns a default Sweep.
Sweep SweepCapsule(const Collider& self, float radius, float height, glm::vec3 from, glm::vec3 to) {
    struct Callback : btCollisionWorld::ConvexResultCallback {
        Filter filter;
        btVector3 direction;
        Sweep result;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Without this, a capsule resting on the floor or against a wall would be stopped by
            // it at once, even when sliding along it or stepping away.
            if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;  // moving away from, or along, it
            if (r.m_hitFraction < m_closestHitFraction) {
                // Lowering the fraction lets Bullet drop farther candidates, unlike in the ray
                // query, where all hits are wanted.
                m_closestHitFraction = r.m_hitFraction;
                result.hit = true;
                result.distance = r.m_hitFraction;
                result.normal = glm::normalize(Glm(normal));
            }
            return m_closestHitFraction;
        }
    };
    const glm::vec3 delta = to - from;
    const float len = glm::length(delta);
    if (!(len > 1e-7f)) return {};
    const float r = std::max(radius, 1e-3f);
    btCapsuleShape shape(r, std::max(height - 2 * r, 0.0f));
    Callback cb;
    cb.filter.self = &self;
    cb.filter.sceneryOnly = true;
    cb.direction = Bt(delta / len);
    const btQuaternion upright(0, 0, 0, 1);
    world().world.convexSweepTest(&shape, btTransform(upright, Bt(from)), btTransform(upright, Bt(to)), cb, 0);
    // The callback stored a fraction of the path: 0.25 of a 2 unit move becomes a distance of 0.5.
    cb.result.distance *= len;
    return cb.result;
}

// Returns the offset that moves the capsule out of scenery, and moves nothing itself. Each pass
// resolves just the deepest contact and tests again from the shifted position, since leaving one
// wall may push into another. After four passes some overlap may remain.
glm::vec3 Depenetrate(const Collider& self, float radius, float height, glm::vec3 center) {
    struct Callback : btCollisionWorld::ContactResultCallback {
        Filter filter;
        const btCollisionObject* query = nullptr;
        float deepest = 0;
        glm::vec3 push{0};
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float depth = -cp.getDistance();
            // The depth starts at 0, so points that are merely near, with a positive distance,
            // never produce a push.
            if (depth <= deepest) return 0;
            // The normal points from the second object toward the first.
            const glm::vec3 n = Glm(cp.m_normalWorldOnB);
            deepest = depth;
            push = (w0->getCollisionObject() == query ? n : -n) * depth;
            return 0;
        }
    };
    const float r = std::max(radius, 1e-3f);
    btCapsuleShape shape(r, std::max(height - 2 * r, 0.0f));
    btCollisionObject object;
    object.setCollisionShape(&shape);
    glm::vec3 total{0};
    for (int pass = 0; pass < 4; ++pass) {
        object.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), Bt(center + total)));
        Callback cb;
        cb.filter.self = &self;
        cb.filter.sceneryOnly = true;
        cb.query = &object;
        world().world.contactTest(&object, cb);
        if (cb.deepest < 1e-4f) break;
        // Pushes 1% farther than the depth, so 0.1 becomes 0.101 and the next pass does not find
        // the same contact again through rounding.
        total += cb.push * 1.01f;
    }
    return total;
}

}  // namespace PhysicsWorld
}  // namespace detail

// ---- queries ----

namespace Physics {

using detail::Filter;

std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
    auto hits = detail::RayHits(origin, direction, maxDistance, Filter{mask, triggers});
    if (hits.empty()) return std::nullopt;
    // The hits are sorted, so the first is the nearest.
    return hits.front();
}

std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    return detail::RayHits(origin, direction, maxDistance, Filter{mask, triggers});
}

std::optional<RaycastHit> Linecast(glm::vec3 start, glm::vec3 end, LayerMask mask, QueryTriggers triggers) {
    // Equal start and end give a length of 0, which RayHits answers with no hit.
    return Raycast(start, end - start, glm::length(end - start), mask, triggers);
}

std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     LayerMask mask, QueryTriggers triggers) {
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const Filter* filter = nullptr;
        float length = 0;
        std::vector<RaycastHit> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // Colliders the sphere already overlaps at its origin are left out, as rays leave out
            // those they start in.
            if (r.m_hitFraction * length <= 1e-5f) return m_closestHitFraction;  // overlapping at the start
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit hit;
            hit.distance = r.m_hitFraction * length;
            hit.point = detail::Glm(r.m_hitPointLocal);
            hit.normal = glm::normalize(detail::Glm(normal));
            hit.collider = detail::ColliderOf(r.m_hitCollisionObject);
            hits.push_back(hit);
            // Left unchanged so that Bullet keeps reporting; the nearest hit is picked at the end,
            // with ties settled by id.
            return m_closestHitFraction;
        }
    };
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
    SyncTransforms();
    const Filter filter{mask, triggers};
    Callback cb;
    cb.filter = &filter;
    cb.length = std::min(maxDistance, detail::kFar);
    btSphereShape shape(radius);
    const btQuaternion identity(0, 0, 0, 1);
    detail::world().world.convexSweepTest(&shape, btTransform(identity, detail::Bt(origin)),
                                          btTransform(identity, detail::Bt(origin + direction / len * cb.length)), cb,
                                          0);
    if (cb.hits.empty()) return std::nullopt;
    return *std::min_element(cb.hits.begin(), cb.hits.end(), detail::HitOrder);
}

std::vector<Ref<Collider>> OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    // Negative and NaN radii find nothing. Zero is allowed and is tested as a tiny sphere, which
    // makes it a point check.
    if (!(radius >= 0)) return {};
    SyncTransforms();
    btSphereShape shape(std::max(radius, 1e-4f));
    return detail::Overlaps(shape, btTransform(btQuaternion(0, 0, 0, 1), detail::Bt(center)), Filter{mask, triggers},
                            false);
}

std::vector<Ref<Collider>> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask mask,
                                      QueryTriggers triggers) {
    SyncTransforms();
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape shape(detail::Bt(half));
    // Same margin rule as for box colliders in MakeShape, so query boxes and collider boxes have
    // equally sharp corners.
    shape.setMargin(std::min(detail::kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return detail::Overlaps(shape, btTransform(detail::Bt(glm::normalize(orientation)), detail::Bt(center)),
                            Filter{mask, triggers}, false);
}

bool CheckSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    if (!(radius >= 0)) return false;
    SyncTransforms();
    btSphereShape shape(std::max(radius, 1e-4f));
    return !detail::Overlaps(shape, btTransform(btQuaternion(0, 0, 0, 1), detail::Bt(center)), Filter{mask, triggers},
                             true)
                .empty();
}

glm::vec3 Gravity() {
    return detail::world().gravity;
}

// Runs at the start of queries and of Step, so objects moved since the last call are seen where
// they are now. The cost is one pose comparison per member, even for a single ray.
void SyncTransforms() {
    for (Collider* c : detail::world().members) detail::PhysicsWorld::Sync(*c);
}

}  // namespace Physics
}  // namespace platform
