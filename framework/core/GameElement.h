// Base of game-time objects: per-frame and fixed-step work that stops while its game is not Gaming.
#pragma once

#include "framework/core/OrvGame.h"
#include "platform/Scene.h"

class GameElement : public plat::Component {
  PLAT_COMPONENT(GameElement)
 public:
  plat::Ref<OrvGame> game;

  bool isStop() const { return game ? game->isStop() : false; }
  bool isGaming() const { return game ? game->isGaming() : true; }

 protected:
  virtual void DoUpdate() {}
  virtual void DoUpdateWhenStop() {}
  virtual void DoFixedUpdate() {}
  virtual void DoFixedUpdateWhenStop() {}
  // Subclasses do their timed work in the four hooks above, never here, so a game set on them gates it.
  void Update() override {
    if (!game || game->isGaming())
      DoUpdate();
    else
      DoUpdateWhenStop();
  }
  void FixedUpdate() override {
    if (!game || game->isGaming())
      DoFixedUpdate();
    else
      DoFixedUpdateWhenStop();
  }
};
