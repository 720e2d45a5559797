#include "ui/RemoveAnimator.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace Tarvel {

void RemoveAnimator::RemoveAnimatorAE() {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) platform::Object::Destroy(animator);
  platform::Object::Destroy(this);
}

}  // namespace Tarvel
