/*
 * Puts factories for the transform, sprite, adapter and effect components into the component
 * registry, each under its class name, so that an object can be given one by a name held as text.
 */
#include "ui/AnimationEffectComponents.h"

#include "platform/ui/Template.h"
#include "ui/BounceEff.h"
#include "ui/BownManager.h"
#include "ui/CgRandomTween.h"
#include "ui/CgTransform.h"
#include "ui/CgUIFlashComponentNew.h"
#include "ui/FontGradientOther.h"
#include "ui/LanchPartical.h"
#include "ui/LightComponent.h"
#include "ui/LockObj.h"
#include "ui/ObjectShake.h"
#include "ui/OrvParticles.h"
#include "ui/OrvSpriteAnimation.h"
#include "ui/PathMove.h"
#include "ui/ShootLine.h"
#include "ui/SimpleBownEffect.h"
#include "ui/UIAdapterOther.h"

void RegisterAnimationAndEffectComponents() {
// The text of T becomes the registry key, so renaming a class also changes the name that templates
// must use.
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
