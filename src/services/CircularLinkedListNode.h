#pragma once
// One link of a CircularLinkedList. Anyone may read the value and walk the ring; only the list
// creates nodes and relinks them, so a node handed out can never be spliced into another ring.
#include <utility>

namespace Brannock::Services {

template <class T>
class CircularLinkedList;

template <class T>
class CircularLinkedListNode {
 public:
  CircularLinkedListNode(const CircularLinkedListNode&) = delete;
  CircularLinkedListNode& operator=(const CircularLinkedListNode&) = delete;

  const T& Value() const { return m_value; }
  // The last node's Next is the first node.
  CircularLinkedListNode* Next() const { return m_next; }
  // The first node's Previous is the last node.
  CircularLinkedListNode* Previous() const { return m_previous; }

 private:
  friend class CircularLinkedList<T>;

  explicit CircularLinkedListNode(T value) : m_value(std::move(value)) {}

  const T m_value;
  CircularLinkedListNode* m_next = this;
  CircularLinkedListNode* m_previous = this;
};

}  // namespace Brannock::Services
