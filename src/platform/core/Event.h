#pragma once
// Multicast event for class-wide and instance events. Handlers run in registration
// order; Add/Remove go by subscriber identity (owner plus member function, or a token)
// and Remove takes out the first match; an invocation runs over a snapshot, so changes
// made during it take effect from the next one. A handler whose owner was destroyed is
// never called.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // A free handler; the token removes it.
  int Add(Function fn) { return Push(std::move(fn), nullptr, nullptr, {}, false); }

  // A handler that lives as long as its owner object.
  int AddFor(const Object* owner, Function fn) {
    return Push(std::move(fn), owner, owner ? owner->Life() : nullptr, {}, false);
  }

  // owner->member(args...); identity is (owner, member).
  template <class O, class M>
  requires std::is_member_function_pointer_v<M>
  int Add(O* owner, M member) {
    std::shared_ptr<ObjectLife> life;
    if constexpr (std::is_base_of_v<Object, O>) life = owner->Life();
    return Push([owner, member](Args... args) { (owner->*member)(args...); }, owner, std::move(life), Key(member),
                true);
  }

  template <class O, class M>
  requires std::is_member_function_pointer_v<M>
  void Remove(O* owner, M member) {
    auto key = Key(member);
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
      const Handler& h = **it;
      if (h.hasMember && h.owner == owner && h.member == key) {
        m_handlers.erase(it);
        return;
      }
    }
  }

  void Remove(int token) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
      if ((*it)->token == token) {
        m_handlers.erase(it);
        return;
      }
    }
  }

  // Removes every handler of this owner.
  void RemoveAllOf(const void* owner) {
    std::erase_if(m_handlers, [owner](const auto& h) { return h->owner == owner; });
  }

  void Invoke(Args... args) const {
    auto snapshot = m_handlers;
    for (const auto& h : snapshot) {
      if (h->ownerLife && !h->ownerLife->alive) continue;
      h->fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { m_handlers.clear(); }
  bool Empty() const { return m_handlers.empty(); }
  size_t Count() const { return m_handlers.size(); }

 protected:
  using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Handler {
    Function fn;
    const void* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    MemberKey member{};
    bool hasMember = false;
    int token = 0;
  };

  template <class M>
  static MemberKey Key(M member) {
    static_assert(sizeof(M) <= sizeof(MemberKey), "member pointer too large");
    MemberKey key{};
    std::memcpy(key.data(), &member, sizeof(M));
    return key;
  }

  int Push(Function fn, const void* owner, std::shared_ptr<ObjectLife> life, MemberKey key, bool hasMember) {
    auto h = std::make_shared<Handler>();
    h->fn = std::move(fn);
    h->owner = owner;
    h->ownerLife = std::move(life);
    h->member = key;
    h->hasMember = hasMember;
    h->token = ++m_nextToken;
    m_handlers.push_back(std::move(h));
    return m_nextToken;
  }

  std::vector<std::shared_ptr<Handler>> m_handlers;
  int m_nextToken = 0;
};

// Runs every registered handler once, in registration order, then forgets them.
// Handlers registered while it runs wait for the next invocation.
template <class... Args>
class OneShotEvent : public Event<Args...> {
 public:
  void Invoke(Args... args) {
    auto snapshot = std::move(this->m_handlers);
    this->m_handlers.clear();
    for (const auto& h : snapshot) {
      if (h->ownerLife && !h->ownerLife->alive) continue;
      h->fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }
};

}  // namespace platform
