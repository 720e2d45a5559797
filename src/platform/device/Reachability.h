#pragma once
// How the device reaches the internet. A desktop is on its local network unless told
// otherwise; tests set the answer.
#include <atomic>
#include <string_view>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  explicit Reachability(NetworkReachability initial = NetworkReachability::ReachableViaLocalAreaNetwork)
      : m_state(initial) {}

  NetworkReachability internetReachability() const { return m_state.load(); }
  void Set(NetworkReachability state) { m_state.store(state); }

  // "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork".
  static std::string_view Name(NetworkReachability state);

 private:
  std::atomic<NetworkReachability> m_state;
};

}  // namespace platform
