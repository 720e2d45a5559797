#include "ui/RemoveAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace Tarvel {

void RemoveAnimator::RemoveAnimatorAE() {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) platform::Object::Destroy(animator);
  platform::Object::Destroy(this);
}

}  // namespace Tarvel
