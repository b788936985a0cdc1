/*
 * Turns the shapes a collider describes into Box2D fixtures and keeps them current as it is
 * enabled, changed or destroyed. Attach picks the host body, either the nearest Rigidbody2D's or a
 * static one of its own, and a sink then builds the fixtures in that body's space. Geometry
 * changes go through Rebuild, which keeps the host and the contact pairs, while disabling or
 * switching the trigger flag goes through Detach, which ends the pairs. The host pointer and
 * fixture list are meaningful only while attached_ is true.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/physics/Box2DSupport.h"
#include "platform/physics/ColliderShapeSink.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// Box2D welds points closer than this and needs some area to find a centroid.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;

// Turns a collider's shapes into fixtures on its host body.
class FixtureSink : public ColliderShapeSink {
public:
    // The body, definition and output list are held by reference, so the sink must not outlive the
    // call that builds it.
    FixtureSink(b2Body& body, const Affine2D& frame, const b2FixtureDef& def,
                std::vector<b2Fixture*>& out)
        : body_(body), frame_(frame), def_(def), out_(out) {}

    void AddCircle(Vector2 center, float radius) override {
        float r = radius * frame_.MaxAxisScale();
        // Written as a negated comparison so that a NaN radius is rejected as well; infinity needs
        // the second test.
        if (!(r > kMinRadius) || !std::isfinite(r)) return;
        b2CircleShape shape;
        shape.m_p = ToB2(frame_.Apply(center));
        shape.m_radius = r;
        Create(shape);
    }

    void AddPolygon(const Vector2* points, int count) override {
        ConvexDecomposition::Polygon mapped;
        for (int i = 0; i < count; ++i) mapped.push_back(frame_.Apply(points[i]));
        // The hull is taken after mapping, because a mirroring scale reverses the winding and a
        // scale of zero flattens the points.
        ConvexDecomposition::Polygon hull = ConvexDecomposition::ConvexHull(mapped);
        if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return;
        if (ConvexDecomposition::SignedArea2(hull) * 0.5f < kMinArea) return;
        // All pairs are compared, not just neighbours, since Box2D welds any two close vertices.
        // One such pair drops the whole polygon.
        for (std::size_t i = 0; i < hull.size(); ++i) {
            for (std::size_t j = i + 1; j < hull.size(); ++j) {
                if ((hull[i] - hull[j]).sqrMagnitude() < kWeldDistance * kWeldDistance) return;
            }
        }
        std::array<b2Vec2, b2_maxPolygonVertices> vertices;
        for (std::size_t i = 0; i < hull.size(); ++i) vertices[i] = ToB2(hull[i]);
        b2PolygonShape shape;
        shape.Set(vertices.data(), static_cast<int32>(hull.size()));
        Create(shape);
    }

private:
    // Works on a copy of the definition, so the shared one never keeps a pointer to a shape that
    // dies with the caller; Box2D clones the shape.
    void Create(const b2Shape& shape) {
        b2FixtureDef def = def_;
        def.shape = &shape;
        out_.push_back(body_.CreateFixture(&def));
    }

    b2Body& body_;
    Affine2D frame_;
    const b2FixtureDef& def_;
    std::vector<b2Fixture*>& out_;
};

// Gathers the world box around a collider's shapes.
class BoundsSink : public ColliderShapeSink {
public:
    explicit BoundsSink(const Affine2D& world) : world_(world) {}

    void AddCircle(Vector2 center, float radius) override {
        Vector2 c = world_.Apply(center);
        float r = radius * world_.MaxAxisScale();
        // Two opposite corners are enough: centre (2, 1) with radius 0.5 adds (1.5, 0.5) and (2.5,
        // 1.5).
        Add({c.x - r, c.y - r});
        Add({c.x + r, c.y + r});
    }
    void AddPolygon(const Vector2* points, int count) override {
        for (int i = 0; i < count; ++i) Add(world_.Apply(points[i]));
    }

    bool any = false;
    // The box starts inside out, so the first point sets both corners.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

private:
    void Add(Vector2 p) {
        any = true;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Affine2D world_;
};

}  // namespace

Collider::~Collider() {
    Release();
}

// Reached from OnDestroy and again from the destructor; the second call finds world_ null and
// returns. Exits are dropped here, not delivered.
void Collider::Release() {
    if (world_ == nullptr) return;
    if (attached_) Detach(false);
    if (handle_ != 0) world_->UnregisterCollider(handle_);
    handle_ = 0;
    world_ = nullptr;
}

// The world and handle survive OnDisable, so enabling again only attaches.
void Collider::OnEnable() {
    if (world_ == nullptr) world_ = &PhysicsWorld::For(Runtime::Current());
    if (handle_ == 0) handle_ = world_->RegisterCollider(this);
    Attach();
}

void Collider::OnDisable() {
    Detach(true);
}

void Collider::OnDestroy() {
    Release();
}

void Collider::OnLayerChanged() {
    if (!attached_) return;
    // Refilter makes Box2D ask its contact filter again about existing contacts, which it
    // otherwise does not repeat.
    for (b2Fixture* f : fixtures_) f->Refilter();
    world_->WakeAround(*this, false);
}

void Collider::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!attached_) return;
    // A collider that changes kind ends its pairs and starts again as the new kind.
    Detach(true);
    // Checked again because the exits Detach has just delivered may have disabled or released this
    // collider.
    if (world_ != nullptr && isActiveAndEnabled()) Attach();
}

void Collider::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    if (!attached_) return;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // A contact stores its mixed friction and restitution when it is created, so existing ones
    // must be reset. The host's list also holds contacts of other colliders on the same body,
    // which are left alone.
    for (b2ContactEdge* edge = host_->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (ColliderOf(contact->GetFixtureA()) == this ||
            ColliderOf(contact->GetFixtureB()) == this) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

Rigidbody2D* Collider::attachedRigidbody() const {
    if (attached_) return body_;
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

// Works from the current transform and not from the fixtures, so it also answers while detached.
// Without shapes it is a box of zero size at the object's position.
Bounds Collider::bounds() const {
    BoundsSink sink(Affine2D::World(transform()));
    DescribeShapes(sink);
    float z = transform().position().z;
    if (!sink.any) return {transform().position(), {}};
    return Bounds::FromMinMax({sink.lo.x, sink.lo.y, z}, {sink.hi.x, sink.hi.y, z});
}

bool Collider::OverlapPoint(Vector2 point) const {
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint(ToB2(point))) return true;
    }
    return false;
}

void Collider::ShapeChanged() {
    Rebuild();
}

Transform& Collider::referenceTransform() const {
    return body_ != nullptr ? body_->transform() : transform();
}

// Only position and rotation are undone, since a Box2D body has no scale; scale therefore ends up
// in the fixture geometry. With an unrotated body at (2, 0) and a collider at (5, 1), the local
// origin maps to (3, 1).
Affine2D Collider::FrameIn(const Transform& reference) const {
    return Affine2D::InversePose(reference.position().xy(), reference.rotation() * kDegToRad)
        .Then(Affine2D::World(transform()));
}

void Collider::RecordPlacement() {
    seenVersion_ = transform().version();
    seenParent_ = gameObject().parent();
}

void Collider::Attach() {
    if (attached_ || world_ == nullptr || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
    if (rb != nullptr) {
        // Making the body may re-attach other colliders and deliver their exits.
        rb->EnsureBody(*world_);
        // EnsureBody may have attached, disabled or released this collider in the meantime; going
        // on would build its fixtures twice or without a world.
        if (attached_ || world_ == nullptr || !isActiveAndEnabled()) return;
        // If there is still no Box2D body, the collider falls back to a static one of its own.
        if (rb->body_ == nullptr) rb = nullptr;
    }
    if (rb != nullptr) {
        body_ = rb;
        host_ = rb->body_;
        ownsHost_ = false;
        rb->colliders_.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(transform().position().xy());
        def.angle = transform().rotation() * kDegToRad;
        host_ = world_->box2d().CreateBody(&def);
        ownsHost_ = true;
    }
    // Needs body_ already set, because referenceTransform chooses by it; BuildFixtures in turn
    // needs host_ and this frame.
    frame_ = FrameIn(referenceTransform());
    BuildFixtures();
    attached_ = true;
    sharesBodyTransform_ = body_ != nullptr && &body_->gameObject() == &gameObject();
    world_->AddAttached(this);
    RecordPlacement();
    if (body_ != nullptr) body_->RefreshMass();
    world_->WakeAround(*this, false);
}

void Collider::Detach(bool deliverExits) {
    if (!attached_) return;
    std::vector<PhysicsWorld::PendingExit> exits;
    // The pairs are taken while the fixtures still exist. Destruction is then muted, so the same
    // ends are not recorded a second time.
    world_->TakePairs(*this, exits);
    {
        PhysicsWorld::Mute mute(*world_);
        DestroyFixtures();
        if (ownsHost_) world_->box2d().DestroyBody(host_);
    }
    host_ = nullptr;
    ownsHost_ = false;
    attached_ = false;
    world_->RemoveAttached(this);
    if (body_ != nullptr) {
        // The collider leaves the rigidbody's list before the mass is refreshed, so it no longer
        // counts towards it.
        Rigidbody2D* rb = body_;
        body_ = nullptr;
        std::erase(rb->colliders_, this);
        rb->RefreshMass();
    }
    // Delivered last, when the collider is fully detached, so whatever reacts to an exit finds
    // consistent state and may attach it again.
    if (deliverExits && !exits.empty()) world_->DeliverExits(exits);
}

void Collider::BuildFixtures() {
    b2FixtureDef def;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = isTrigger_;
    def.density = 1;  // the body's mass is spread over its fixtures afterwards
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    FixtureSink sink(*host_, frame_, def, fixtures_);
    DescribeShapes(sink);
}

void Collider::DestroyFixtures() {
    // Must run while the host exists, as destroying a body also frees its fixtures and would leave
    // these pointers dangling.
    for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
    fixtures_.clear();
}

// Reuses host_ and frame_ as they stand, so a change of placement or scale needs a new frame_
// first; offset and size come in through DescribeShapes.
void Collider::Rebuild() {
    if (!attached_) return;
    // Not muted: the ends recorded here meet the begins of the new fixtures in the next
    // step, and a pair that still touches sees no change.
    DestroyFixtures();
    BuildFixtures();
    if (body_ != nullptr) body_->RefreshMass();
    world_->WakeAround(*this, false);
}

}  // namespace Platform
