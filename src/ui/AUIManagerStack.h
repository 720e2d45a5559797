#pragma once
// The UI manager's history of panels: a stack over one list, bottom first. An empty stack
// answers the empty value instead of failing, so going back past the bottom is a question
// the caller asks of the answer, not an error.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tarvel::UI {

template <class T>
class AUIManagerStack {
 public:
  AUIManagerStack() = default;
  // A copy of a stack of another element type, bottom to top, each element converted.
  template <class Untyped>
  explicit AUIManagerStack(const Untyped& untyped) {
    for (const auto& element : untyped) list.push_back(static_cast<T>(element));
  }

  void Push(const T& item) { list.push_back(item); }

  // The top, taken off; the empty value when there is none.
  T Pop() {
    if (list.empty()) return T{};
    T top = list.back();
    list.pop_back();
    return top;
  }

  // The top, left in place; the empty value when there is none.
  T Peek() const { return list.empty() ? T{} : list.back(); }

  // Takes out the first occurrence counted from the bottom.
  bool Remove(const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  void Clear() { list.clear(); }
  int Count() const { return static_cast<int>(list.size()); }
  // Bottom is 0.
  const T& operator[](int index) const { return list.at(static_cast<size_t>(index)); }

  // Bottom to top.
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

 private:
  std::vector<T> list;
};

}  // namespace Tarvel::UI
