#pragma once
// The bridge to the publisher's SDK on the phone's host activity: calls of named methods on
// the activity, static calls on named classes, and messages the host sends back to a named
// object of the game (ad results to "ADManager"'s "VideoCallBack"). Messages may be posted
// from any thread; the engine drains them on the main thread at the start of each frame.
// Implementations journal every call, one JSON line each:
//   {"call": "activity" | "static", "class": (static calls), "method", "arguments", "answer"}
// with "error" in place of "answer" for a call that failed.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/host/HostValue.h"
#include "platform/io/JsonLineSink.h"

namespace platform {

class PublisherHost {
 public:
  static constexpr const char* kAdObject = "ADManager";
  static constexpr const char* kVideoCallBack = "VideoCallBack";

  explicit PublisherHost(std::shared_ptr<JsonLineSink> journal = nullptr);
  virtual ~PublisherHost() = default;
  PublisherHost(const PublisherHost&) = delete;
  PublisherHost& operator=(const PublisherHost&) = delete;

  // Throw HostCallError when the host has no such method or it fails.
  virtual HostValue CallActivity(const std::string& method, const HostArgs& args = {}) = 0;
  virtual HostValue CallStatic(const std::string& className, const std::string& method, const HostArgs& args = {}) = 0;

  void PostMessage(HostMessage message);
  // Hands every message posted so far to `deliver`, oldest first; messages posted meanwhile
  // wait for the next drain.
  void DrainMessages(const std::function<void(const HostMessage&)>& deliver);
  size_t PendingMessages() const;

  // The ad's result as the host reports it: "<adName>#true" or "<adName>#false".
  void PostAdResult(const std::string& adName, bool success);

  static std::string Text(const HostValue& value);
  static Json ToJson(const HostValue& value);
  static Json ToJson(const HostArgs& args);

 protected:
  void Journal(const std::string& className, const std::string& method, const HostArgs& args, const HostValue& answer);
  void JournalFailure(const std::string& className, const std::string& method, const HostArgs& args,
                      const std::string& error);

  // Argument `index` as a text or an int; HostCallError when it is missing or of another type.
  static const std::string& TextArg(const std::string& method, const HostArgs& args, size_t index);
  static int IntArg(const std::string& method, const HostArgs& args, size_t index);

 private:
  Json CallLine(const std::string& className, const std::string& method, const HostArgs& args) const;

  std::shared_ptr<JsonLineSink> m_journal;
  mutable std::mutex m_mutex;
  std::deque<HostMessage> m_messages;
};

}  // namespace platform
