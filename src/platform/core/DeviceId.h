#pragma once
// A handle to something a device owns (a texture, a clip, a channel): a number that is
// never reused while the device lives; 0 means none. The tag keeps the kinds apart.
#include <cstdint>
#include <functional>

namespace platform {

template <class Tag>
struct DeviceId {
  uint32_t value = 0;

  constexpr DeviceId() = default;
  constexpr explicit DeviceId(uint32_t v) : value(v) {}
  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const DeviceId&) const = default;
};

}  // namespace platform

template <class Tag>
struct std::hash<platform::DeviceId<Tag>> {
  size_t operator()(const platform::DeviceId<Tag>& id) const noexcept { return std::hash<uint32_t>()(id.value); }
};
