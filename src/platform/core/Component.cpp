#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name; }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->tag == tag; }

}  // namespace platform
