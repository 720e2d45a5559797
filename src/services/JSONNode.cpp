#include "services/JSONNode.h"

#include "services/JSONBasedClass.h"

namespace Brannock::Libs::JSON {

JSONNode::JSONNode(const platform::Json& json) {
  if (json.is_array()) {
    Array elements;
    elements.reserve(json.size());
    for (const platform::Json& element : json) elements.emplace_back(element);
    m_value = std::move(elements);
  } else if (json.is_object()) {
    Members members;
    members.reserve(json.size());
    for (const auto& [key, member] : json.items()) members.emplace_back(key, JSONNode(member));
    m_value = std::move(members);
  } else {
    m_value = json;
  }
}

JSONNode::JSONNode(std::shared_ptr<JSONBasedClass> record, RecordTag) {
  if (record) m_value = std::move(record);
}

JSONNodeKind JSONNode::Kind() const {
  if (std::holds_alternative<Array>(m_value)) return JSONNodeKind::Array;
  if (std::holds_alternative<Members>(m_value)) return JSONNodeKind::Object;
  if (std::holds_alternative<std::shared_ptr<JSONBasedClass>>(m_value)) return JSONNodeKind::Object;
  const platform::Json& plain = std::get<platform::Json>(m_value);
  if (plain.is_string()) return JSONNodeKind::String;
  if (plain.is_number()) return JSONNodeKind::Number;
  if (plain.is_boolean()) return JSONNodeKind::Boolean;
  return JSONNodeKind::Null;
}

JSONNode::Array* JSONNode::AsArray() { return std::get_if<Array>(&m_value); }
const JSONNode::Array* JSONNode::AsArray() const { return std::get_if<Array>(&m_value); }
JSONNode::Members* JSONNode::AsMembers() { return std::get_if<Members>(&m_value); }
const JSONNode::Members* JSONNode::AsMembers() const { return std::get_if<Members>(&m_value); }

std::shared_ptr<JSONBasedClass> JSONNode::AsRecord() const {
  const auto* record = std::get_if<std::shared_ptr<JSONBasedClass>>(&m_value);
  return record != nullptr ? *record : nullptr;
}

platform::Json JSONNode::AsObject() const {
  if (Kind() != JSONNodeKind::Object) return nullptr;
  return ToJson();
}

platform::Json JSONNode::ToJson() const {
  if (const auto* record = std::get_if<std::shared_ptr<JSONBasedClass>>(&m_value)) return (*record)->ToJSON();
  if (const Array* elements = AsArray()) {
    platform::Json json = platform::Json::array();
    for (const JSONNode& element : *elements) json.push_back(element.ToJson());
    return json;
  }
  if (const Members* members = AsMembers()) {
    platform::Json json = platform::Json::object();
    for (const auto& [key, member] : *members) json[key] = member.ToJson();
    return json;
  }
  return std::get<platform::Json>(m_value);
}

}  // namespace Brannock::Libs::JSON
