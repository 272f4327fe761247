/*
 * Gives the component registry one factory for each listed component, keyed by class name; nothing
 * is created here, but when a factory is called.
 */
#include "ui/animation/AnimationEffectComponents.h"

#include "platform/ui/Template.h"
#include "ui/effects/BounceEff.h"
#include "ui/effects/BownManager.h"
#include "ui/tween/CgRandomTween.h"
#include "ui/animation/CgTransform.h"
#include "ui/effects/CgUIFlashComponentNew.h"
#include "ui/effects/FontGradientOther.h"
#include "ui/effects/LanchPartical.h"
#include "ui/effects/LightComponent.h"
#include "ui/animation/LockObj.h"
#include "ui/effects/ObjectShake.h"
#include "ui/effects/OrvParticles.h"
#include "ui/animation/OrvSpriteAnimation.h"
#include "ui/animation/PathMove.h"
#include "ui/effects/ShootLine.h"
#include "ui/effects/SimpleBownEffect.h"
#include "ui/animation/UIAdapterOther.h"

void RegisterAnimationAndEffectComponents() {
// Key and type come from the same T, so the two cannot drift apart. A new component needs both its
// header and a line in this list, since make_shared must see a complete, default-constructible
// type.
#define REG(T) plat::ComponentRegistry::Register(#T, [] { return std::make_shared<T>(); })
  REG(CgTransformPosition);
  REG(CgTransformPositionAndScale);
  REG(CgTransformRotation);
  REG(CgRandomTween);
  REG(PathMove);
  REG(LockObj);
  REG(OrvSpriteAnimation);
  REG(OrvSpriteAnimationResources);
  REG(CgUIFlashComponentNew);
  REG(FontGradientOther);
  REG(UIPosAdapterOther);
  REG(UITopAdapterOther);
  REG(BownEffect);
  REG(SimpleBownEffect);
  REG(LanchPartical);
  REG(LanchParticalOther);
  REG(BounceEff);
  REG(LightComponent);
  REG(ObjectShake);
  REG(ShootLine);
  REG(OrvParticles);
#undef REG
}
