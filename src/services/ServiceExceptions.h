#pragma once
// The errors that the service layer raises with fixed messages. Each carries its text (or the
// name of the faulty argument) as what(), so a caller or a test reads exactly what went wrong.
#include <stdexcept>
#include <string>

namespace Brannock::Services {

// A call whose argument is not acceptable; what() is the message.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// A required argument was empty; what() and ParamName() are the argument's name.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName) : ArgumentException(paramName), m_paramName(paramName) {}
  const std::string& ParamName() const { return m_paramName; }

 private:
  std::string m_paramName;
};

// An argument outside the values the call accepts; what() and ParamName() are its name.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(const std::string& paramName)
      : ArgumentException(paramName), m_paramName(paramName) {}
  const std::string& ParamName() const { return m_paramName; }

 private:
  std::string m_paramName;
};

// The object is not in a state (or not the object) for this call; what() is the message.
class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// A call that this kind of object never supports (restarting a one-pass enumeration).
class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

// A call that a base class declares but leaves to no implementation.
class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Brannock::Services
