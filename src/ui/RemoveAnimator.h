#pragma once
// Lets an animation clip hand its object back to code: at its end the clip removes the
// object's animator, so the animated values stay free to change, and then this hook.
#include "platform/core/Behaviour.h"

namespace Tarvel {

class RemoveAnimator : public platform::Behaviour {
 public:
  // Called by the object's animation clip.
  void RemoveAnimatorAE();
};

}  // namespace Tarvel
