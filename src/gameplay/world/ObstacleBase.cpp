/*
 * Carries a pooled obstacle through its life: activation checks the parameters, takes the type's
 * settings from the obstacle table and resets the state, hits lower the hit points, and a killing
 * hit moves the object to the destroyed layer. Awake has to run before activation for changed
 * layer masks to count. The events report the type found through `config`, so they carry None
 * until an activation has succeeded.
 */
#include "gameplay/world/ObstacleBase.h"

#include <string>

#include "collections/GameObjectPool.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/EnumUtils.h"
#include "utils/PhysicsUtils.h"

namespace Product::Gameplay {

// The events are shared by all obstacles, and a handler receives just the type, not the obstacle
// concerned.
Platform::Event<ObstacleBase::Type> ObstacleBase::OnHitEvent;
Platform::Event<ObstacleBase::Type> ObstacleBase::OnKilledEvent;
Platform::Event<ObstacleBase::Type> ObstacleBase::OnKilledFromSunEvent;

ObstacleBase::Type ObstacleBase::type() const {
    return config != nullptr ? config->type : Type::None;
}

void ObstacleBase::Awake() {
    // Later code uses the numbers and not the masks, so a mask changed after this point has no
    // effect until Awake runs again.
    activeLayerNumber = Zelkor::Utils::PhysicsUtils::ToNumber(activeLayer);
    destroyedLayerNumber = Zelkor::Utils::PhysicsUtils::ToNumber(destroyedLayer);
}

void ObstacleBase::ReturnSelf() {
    gameObject().SetActive(false);
}

float ObstacleBase::FloatParam(std::span<const std::any> params, std::size_t index,
                               const char* what) {
    const std::any& value = params[index];
    // any_cast does not convert between number types, so each accepted type is tried in turn; a
    // long or an unsigned value ends in the exception. The caller must make sure that `index` is
    // within `params`.
    if (const auto* f = std::any_cast<float>(&value)) return *f;
    if (const auto* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
    if (const auto* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
    throw Platform::InvalidCastException("The obstacle's activation parameter " +
                                         std::to_string(index) + " is not " + what);
}

ObstacleBase::Type ObstacleBase::TypeParam(std::span<const std::any> params, std::size_t index) {
    // An integer with the same value as a flag is refused, since the stored type must be the enum
    // itself.
    const auto* type = std::any_cast<Type>(&params[index]);
    if (type == nullptr) {
        throw Platform::InvalidCastException("The obstacle's activation parameter " +
                                             std::to_string(index) + " is not an obstacle type");
    }
    return *type;
}

int ObstacleBase::Activate(std::span<const std::any> activateParams) {
    if (activateParams.size() < 2) {
        throw Platform::IndexOutOfRangeException(
            "An obstacle needs a position and a scale to be activated");
    }
    const auto* position = std::any_cast<Platform::Vector2>(&activateParams[0]);
    if (position == nullptr) {
        throw Platform::InvalidCastException(
            "The obstacle's first activation parameter is not a Vector2");
    }
    float scale = FloatParam(activateParams, 1, "a scale");
    if (scale == 0) scale = 1;
    const bool hasType = activateParams.size() >= 3;
    // Without a third parameter the table is asked for None, so that call succeeds only if the
    // table has an entry for it.
    const Type kind = hasType ? TypeParam(activateParams, 2) : Type::None;

    // The settings first, so a missing type leaves the obstacle as it was.
    ObstaclesConfigBase& settings = ObstaclesConfig::Get(kind);

    Platform::Transform& placement = transform();
    placement.SetLocalPosition(Platform::Vector3{position->x, position->y, 0});
    placement.SetLocalScale(Platform::Vector3{scale, scale, scale});

    config = &settings;
    destroyed = false;
    hp = settings.hp;
    framesForInvulnerability = 0;
    // Set at each activation because a reused object may still be on the destroyed layer. An
    // always-destroyed type starts there with `destroyed` false and full hit points.
    gameObject().SetLayer(settings.alwaysDestroyed ? destroyedLayerNumber : activeLayerNumber);
    return hasType ? 3 : 2;
}

void ObstacleBase::OnHit(int damage, Platform::GameObject* offender) {
    (void)offender;
    // Hit points can run below 0 on a killing hit; such an obstacle is dead too.
    if (hp <= 0 || framesForInvulnerability > 0) return;
    hp -= damage;
    // With 10 hit points, 4 damage leaves 6 and raises OnHitEvent; a further 8 gives -2 and goes
    // on to the destruction below.
    if (hp > 0) {
        OnHitEvent.Raise(type());
        return;
    }
    // Done before the blast is borrowed, so this obstacle has already left the active layer when
    // its own explosion starts. HasExplosion also rules out a null `config` for the lines that
    // read it.
    SetDestroyed();
    if (HasExplosion() && GameImpl::instance != nullptr &&
        GameImpl::instance->explosionPool != nullptr) {
        const Platform::Vector3 at = transform().position();
        const Gameplay::ExplosionConfig* blast = &config->explosion;
        GameImpl::instance->explosionPool->Borrow<Zelkor::Collections::IPoolable>(
            {Platform::Vector2{at.x, at.y}, blast});
    }
    OnKilledEvent.Raise(type());
}

void ObstacleBase::OnPushed(float force, Platform::GameObject* offender) {
    (void)force;
    (void)offender;
}

void ObstacleBase::OnKilledFromSun() {
    OnKilledFromSunEvent.Raise(type());
}

void ObstacleBase::FixedUpdate() {
    // A value of 3 ignores hits until the third physics step has brought it to 0, where it stays.
    if (framesForInvulnerability > 0) --framesForInvulnerability;
}

void ObstacleBase::SetDestroyed() {
    // Raises no event and leaves the hit points and the active state alone; returning the object
    // to its pool is a separate step.
    destroyed = true;
    gameObject().SetLayer(destroyedLayerNumber);
}

bool ObstacleBase::HasExplosion() const {
    return config != nullptr && config->explosion.HasEffect();
}

}  // namespace Product::Gameplay
