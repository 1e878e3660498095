#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vec3.h"
#include "engine/data/SoundClip.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteView.h"
#include "game/items/InventoryItem.h"

namespace game {

// A world object the cat can use: a tap sends the cat to its interaction point and the stop
// there runs its effect, provided it is ready. After the effect it rests (inactive look) until
// its recharge makes it ready again. Derived kinds give the effect its meaning.
//
// States: ready (isCantInteract), recharging (not ready, recharge running), inactive (neither).
class Interactable : public engine::Component, public engine::ColliderPressHandler {
 public:
  // Invoked at the end of the base effect.
  engine::ActionList onInteractEvent;
  // When true the base effect leaves the recharge to someone else (a spawn cap). Default false.
  bool isManualRecharge = false;
  // Where the cat stands to use the object; unset: the object's own position.
  engine::Handle<engine::SceneObject> interactionPoint;
  // Seconds of game time from the effect until ready again, when not manual.
  float recharge = 0.0f;
  // Shown while not ready, and while ready; unset leaves the picture as it is.
  engine::SpriteRef inactiveSprite;
  engine::SpriteRef activeSprite;
  // The object's sprite, switched between the two looks.
  engine::Handle<engine::SpriteView> sr;
  // Plays the bounce on every press.
  engine::Handle<engine::AnimationPlayer> animator;
  // The state the bounce plays; empty plays nothing.
  std::string bounceAnimationName;
  // Played by the base effect; unset plays nothing.
  engine::SoundClip interactSound;
  // True means READY, despite the name, which scene data and saves already use. Default true.
  bool isCantInteract = true;

  engine::Vec3 InteractPosition() const;
  bool IsRecharging() const { return rechargeRoutine.IsRunning(); }
  bool IsCanInteract() const { return isCantInteract; }
  // The effect, when ready; for action lists.
  void Interaction();
  // What using the object does. The base: sound, inactive, recharge unless manual, the list.
  virtual void InteractEffect();
  // Starts the wait until ready; a recharge already running starts over.
  void StartRecharge();
  // Ends a running recharge; the object stays inactive.
  void StopRecharge();
  // Switch only the flag and the look; a running recharge goes on.
  void Activate();
  void Disactivate();

  void OnColliderPressed() override;

  static void Describe(engine::TypeBuilder<Interactable>& type);

 protected:
  // An unset clip plays nothing and leaves the sound board's channels as they are.
  static void PlayIfSet(const engine::SoundClip& clip);
  // A copy of a pop-up template over the object: at its own position, unrotated, top level, so
  // the pop-up neither turns nor goes away with the object.
  engine::SceneObject* ShowPopUp(const engine::Template& popUp) const;
  // Whether the inventory takes every entry. Several entries are tried together, because
  // entries that each fit alone may not fit side by side.
  bool HasRoomFor(const std::vector<InventoryItem>& entries) const;
  // Adds every entry to the inventory and shows one item pop-up per entry, popUpTime apart.
  void GiveItems(const std::vector<InventoryItem>& entries, const engine::Template& popUp, float popUpTime);

 private:
  engine::Routine Recharge();
  engine::Routine ItemPopUps(std::vector<InventoryItem> entries, engine::Template popUp, float popUpTime);

  engine::RoutineHandle rechargeRoutine;
};

}  // namespace game
