#include "platform/ui/EventSystem.h"
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform {
namespace {

// Two presses on one object this close together count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

// Calls `call` on every enabled handler of type T on the object; true when there was one.
template <class T, class Call>
bool Execute(GameObject* object, Call call) {
  if (!object || !object->activeInHierarchy()) return false;
  std::vector<T*> handlers;
  for (auto& component : object->components()) {
    auto* handler = dynamic_cast<T*>(component.get());
    if (!handler) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    handlers.push_back(handler);
  }
  // A handler may destroy the object: destruction waits for the end of the frame.
  for (T* handler : handlers) call(*handler);
  return !handlers.empty();
}

template <class T>
bool HasHandler(GameObject& object) {
  return Execute<T>(&object, [](T&) {});
}

// The first object from this one up through its parents with a handler of type T.
template <class T>
GameObject* HandlerUp(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (HasHandler<T>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

bool Topmost(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.module == b.module) return a.depth > b.depth;
  return false;
}

}  // namespace

// The first enabled event system is the one the game finds.
void EventSystem::ProvideFirst() {
  auto& list = s_enabled.get();
  Engine::Provide<EventSystem>(list.empty() ? nullptr : list.front());
}

void EventSystem::OnEnable() {
  auto& list = s_enabled.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  ProvideFirst();
}

void EventSystem::OnDisable() {
  ReleaseAll();
  std::erase(s_enabled.get(), this);
  ProvideFirst();
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
  std::vector<RaycastResult> results;
  for (GraphicRaycaster* raycaster : GraphicRaycaster::enabledRaycasters()) raycaster->Raycast(screenPoint, results);
  std::stable_sort(results.begin(), results.end(), Topmost);
  return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : m_pointers) {
    if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid()) return true;
  }
  return false;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = m_pointers.find(pointerId);
  return it == m_pointers.end() ? nullptr : &it->second;
}

void EventSystem::Update() {
  if (Engine::Find<EventSystem>() != this)
    return;  // one event system hands out the pointers, or every press would count twice
  if (InputSystem* input = Engine::Find<InputSystem>()) Process(input->frameEvents());
}

void EventSystem::Process(const std::vector<PlatformEvent>& events) {
  for (const PlatformEvent& e : events) {
    switch (e.type) {
      case PlatformEventType::PointerDown: {
        if (m_pointers.count(e.fingerId)) Release(m_pointers[e.fingerId], true);
        PointerEventData& data = m_pointers[e.fingerId] = PointerEventData{};
        data.pointerId = e.fingerId;
        data.position = e.position;
        Aim(data, e.position);
        Press(data);
        break;
      }
      case PlatformEventType::PointerMove: {
        auto it = m_pointers.find(e.fingerId);
        if (it == m_pointers.end()) break;  // a mouse moving with no button down
        Aim(it->second, e.position);
        Move(it->second);
        break;
      }
      case PlatformEventType::PointerUp: {
        auto it = m_pointers.find(e.fingerId);
        if (it == m_pointers.end()) break;
        Aim(it->second, e.position);
        Release(it->second, false);
        m_pointers.erase(e.fingerId);
        break;
      }
      case PlatformEventType::FocusLost:
      case PlatformEventType::WillEnterBackground:
        ReleaseAll();
        break;
      default:
        break;
    }
  }
}

void EventSystem::Aim(PointerEventData& data, glm::vec2 position) {
  data.delta = position - data.position;
  data.position = position;
  auto hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Press(PointerEventData& data) {
  data.eligibleForClick = true;
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

  GameObject* pressed = HandlerUp<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that only clicks still takes the press.
  if (!pressed) pressed = HandlerUp<IPointerClickHandler>(hit);

  float now = Time::unscaledTime();
  bool again = pressed && m_lastPress == pressed && now - m_lastPressTime < kMultiClickSeconds;
  data.clickCount = again ? m_lastClickCount + 1 : 1;
  m_lastClickCount = data.clickCount;
  data.clickTime = now;
  m_lastPress = pressed;
  m_lastPressTime = now;

  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  data.pointerDrag = HandlerUp<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    glm::vec2 moved = data.position - data.pressPosition;
    float threshold = static_cast<float>(pixelDragThreshold);
    if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // Dragging something else than what was pressed releases the press without a click.
  if (data.pointerPress != data.pointerDrag) {
    Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
  }
  Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
  GameObject* pressed = data.pointerPress.get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = HandlerUp<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
  if (!cancelled && pressed && pressed == clickHandler && data.eligibleForClick) {
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.pointerDrag && data.dragging) {
    Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress.reset();
  data.rawPointerPress.reset();
  data.pointerDrag.reset();
  data.dragging = false;
}

void EventSystem::ReleaseAll() {
  auto pointers = std::move(m_pointers);
  m_pointers.clear();
  for (auto& [id, data] : pointers) Release(data, true);
}

}  // namespace platform
