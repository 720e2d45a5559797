#pragma once
// A doubly linked ring of values: the mugshot minigame keeps its candidate pictures in rings and
// walks them forwards and backwards, wrapping around at either end.
//
// The list owns its nodes. A node pointer handed out (First, Last, Find, [index]) stays valid
// until that node is removed or the list is cleared or destroyed; the iterators read the ring
// lazily and do not notice changes made while they walk.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/CircularLinkedListNode.h"
#include "services/ServiceExceptions.h"

namespace Brannock::Services {

template <class T>
class CircularLinkedList {
 public:
  using Node = CircularLinkedListNode<T>;
  using Comparer = std::function<bool(const T&, const T&)>;

  // Walks the ring once, from head along Next (or from tail along Previous when backward),
  // and ends when it comes back to where the list starts at that moment.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    reference operator*() const { return m_node->Value(); }
    pointer operator->() const { return &m_node->Value(); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      Advance();
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    friend class CircularLinkedList;
    Iterator(const CircularLinkedList* list, Node* node, bool backward)
        : m_list(list), m_node(node), m_backward(backward) {}

    void Advance() {
      if (m_backward) {
        m_node = m_node->Previous();
        if (m_node == m_list->tail) m_node = nullptr;
      } else {
        m_node = m_node->Next();
        if (m_node == m_list->head) m_node = nullptr;
      }
    }

    const CircularLinkedList* m_list = nullptr;
    Node* m_node = nullptr;
    bool m_backward = false;
  };

  // A one-pass view of the values: the list is read only once the walk begins, and a second
  // begin() (restarting the enumeration) fails.
  class Enumerator {
   public:
    Iterator begin() {
      if (m_started) throw NotSupportedException("Restarting an enumeration is not supported");
      m_started = true;
      return Iterator(m_list, m_backward ? m_list->tail : m_list->head, m_backward);
    }
    Iterator end() const { return Iterator(m_list, nullptr, m_backward); }

   private:
    friend class CircularLinkedList;
    Enumerator(const CircularLinkedList* list, bool backward) : m_list(list), m_backward(backward) {}

    const CircularLinkedList* m_list;
    bool m_backward;
    bool m_started = false;
  };

  CircularLinkedList() : CircularLinkedList(DefaultComparer()) {}
  explicit CircularLinkedList(Comparer comparer) : comparer(std::move(comparer)) {
    if (!this->comparer) throw ArgumentNullException("comparer");
  }
  template <std::ranges::input_range R>
  requires(!std::is_same_v<std::remove_cvref_t<R>, CircularLinkedList>) explicit CircularLinkedList(const R& collection)
      : CircularLinkedList(collection, DefaultComparer()) {}
  template <std::ranges::input_range R>
  CircularLinkedList(const R& collection, Comparer comparer) : CircularLinkedList(std::move(comparer)) {
    for (const auto& item : collection) AddLast(item);
  }
  CircularLinkedList(std::initializer_list<T> items) : CircularLinkedList(items, DefaultComparer()) {}

  CircularLinkedList(const CircularLinkedList& other) : CircularLinkedList(other, other.comparer) {}
  // The moved-from list is left empty, with the same comparer.
  CircularLinkedList(CircularLinkedList&& other)
      : head(std::exchange(other.head, nullptr)),
        tail(std::exchange(other.tail, nullptr)),
        count(std::exchange(other.count, 0)),
        comparer(other.comparer) {}
  CircularLinkedList& operator=(CircularLinkedList other) noexcept {
    std::swap(head, other.head);
    std::swap(tail, other.tail);
    std::swap(count, other.count);
    std::swap(comparer, other.comparer);
    return *this;
  }
  ~CircularLinkedList() { Clear(); }

  Node* First() const { return head; }
  Node* Last() const { return tail; }
  int Count() const { return count; }
  bool IsReadOnly() const { return false; }

  // The node `index` steps after head.
  Node* operator[](int index) const {
    if (index < 0 || index >= count) throw ArgumentOutOfRangeException("index");
    Node* node = head;
    for (int step = 0; step < index; ++step) node = node->m_next;
    return node;
  }

  void Add(T item) { AddLast(std::move(item)); }

  void AddLast(T item) {
    if (head == nullptr) {
      AddToEmpty(std::move(item));
      return;
    }
    tail = LinkBetween(tail, head, std::move(item));
  }

  void AddFirst(T item) {
    if (head == nullptr) {
      AddToEmpty(std::move(item));
      return;
    }
    head = LinkBetween(tail, head, std::move(item));
  }

  void AddAfter(Node* node, T item) {
    CheckOwnNode(node);
    Node* added = LinkBetween(node, node->m_next, std::move(item));
    if (node == tail) tail = added;
  }

  void AddBefore(Node* node, T item) {
    CheckOwnNode(node);
    Node* added = LinkBetween(node->m_previous, node, std::move(item));
    if (node == head) head = added;
  }

  void AddAfter(const T& existingItem, T newItem) { AddAfter(FindExisting(existingItem), std::move(newItem)); }
  void AddBefore(const T& existingItem, T newItem) { AddBefore(FindExisting(existingItem), std::move(newItem)); }

  // The first node from head whose value equals item, or none.
  Node* Find(const T& item) const {
    Node* node = head;
    if (node == nullptr) return nullptr;
    do {
      if (comparer(node->Value(), item)) return node;
      node = node->m_next;
    } while (node != head);
    return nullptr;
  }

  bool Contains(const T& item) const { return Find(item) != nullptr; }

  bool Remove(const T& item) {
    Node* node = Find(item);
    if (node == nullptr) return false;
    Unlink(node);
    return true;
  }

  void RemoveAll(const T& item) {
    while (Remove(item)) {
    }
  }

  // An empty list has nothing to unlink and answers false.
  bool RemoveHead() {
    if (head == nullptr) return false;
    Unlink(head);
    return true;
  }

  bool RemoveTail() {
    if (tail == nullptr) return false;
    Unlink(tail);
    return true;
  }

  void Clear() {
    Node* node = head;
    for (int remaining = count; remaining > 0; --remaining) {
      Node* next = node->m_next;
      delete node;
      node = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
  }

  Iterator begin() const { return Iterator(this, head, false); }
  Iterator end() const { return Iterator(this, nullptr, false); }
  Enumerator GetEnumerator() const { return Enumerator(this, false); }
  Enumerator GetReverseEnumerator() const { return Enumerator(this, true); }

  // Writes the values in forward order from arrayIndex on. An array without room for all of
  // them is refused rather than written past its end.
  void CopyTo(std::vector<T>* array, int arrayIndex) const {
    if (array == nullptr) throw ArgumentNullException("array");
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array->size()) {
      throw ArgumentOutOfRangeException("arrayIndex");
    }
    if (array->size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(count)) {
      throw ArgumentException("array has no room for every value from arrayIndex");
    }
    auto slot = array->begin() + arrayIndex;
    for (const T& value : *this) *slot++ = value;
  }

 private:
  static Comparer DefaultComparer() { return std::equal_to<T>(); }

  // The one node of a ring of one links to itself.
  void AddToEmpty(T item) {
    head = new Node(std::move(item));
    tail = head;
    count = 1;
  }

  Node* LinkBetween(Node* previous, Node* next, T item) {
    Node* node = new Node(std::move(item));
    node->m_previous = previous;
    node->m_next = next;
    previous->m_next = node;
    next->m_previous = node;
    ++count;
    return node;
  }

  void Unlink(Node* node) {
    if (count == 1) {
      head = nullptr;
      tail = nullptr;
    } else {
      node->m_previous->m_next = node->m_next;
      node->m_next->m_previous = node->m_previous;
      if (node == head) {
        head = node->m_next;
      } else if (node == tail) {
        tail = node->m_previous;
      }
    }
    --count;
    delete node;
  }

  void CheckOwnNode(const Node* node) const {
    if (node == nullptr) throw ArgumentNullException("node");
    if (!Owns(node)) throw InvalidOperationException("Node doesn't belongs to this list");
  }

  bool Owns(const Node* node) const {
    const Node* walker = head;
    if (walker == nullptr) return false;
    do {
      if (walker == node) return true;
      walker = walker->m_next;
    } while (walker != head);
    return false;
  }

  Node* FindExisting(const T& existingItem) const {
    Node* node = Find(existingItem);
    if (node == nullptr) throw ArgumentException("existingItem doesn't exist in the list");
    return node;
  }

  Node* head = nullptr;
  Node* tail = nullptr;
  int count = 0;
  Comparer comparer;
};

}  // namespace Brannock::Services
