/*
 * Each override appends its line to one shared list, so the list keeps the order of calls across
 * all methods, and results are made on the spot without any Android runtime. Class handles are
 * positions in the list of names given to FindClass, while objects of every origin share one
 * running counter. A class handle must therefore come from this instance's FindClass before
 * another method can use it.
 */
#pragma once
// An Android bridge that writes down every call, one line each, and answers with fresh handles:
// objects are "#1", "#2", ... in the order they were handed out, classes "class:NAME", and a
// static string field reads as "NAME.FIELD".

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Server.h"
#include "engine/services/AndroidBridge.h"

namespace testsupport {

class RecordingAndroidBridge final : public engine::Service, public engine::AndroidBridge {
 public:
  std::vector<std::string> calls;

  engine::AndroidClass FindClass(std::string_view name) override {
    classes_.emplace_back(name);
    calls.push_back("FindClass " + std::string(name));
    // The name is already stored, so the size is its position counted from 1. Finding the same
    // name twice gives two handles that print alike.
    return {classes_.size()};
  }
  engine::AndroidObject NewObject(std::string_view className, const engine::AndroidArgs& args) override {
    const engine::AndroidObject made = Fresh();
    calls.push_back("NewObject " + std::string(className) + Args(args) + " -> " + Text(made));
    return made;
  }
  std::string GetStaticString(engine::AndroidClass type, std::string_view field) override {
    calls.push_back("GetStaticString " + Text(type) + " " + std::string(field));
    return classes_.at(type.handle - 1) + "." + std::string(field);
  }
  engine::AndroidObject GetStaticObject(engine::AndroidClass type, std::string_view field) override {
    const engine::AndroidObject read = Fresh();
    calls.push_back("GetStaticObject " + Text(type) + " " + std::string(field) + " -> " + Text(read));
    return read;
  }
  engine::AndroidObject Call(engine::AndroidObject target, std::string_view method,
                             const engine::AndroidArgs& args) override {
    const engine::AndroidObject result = Fresh();
    calls.push_back("Call " + Text(target) + "." + std::string(method) + Args(args) + " -> " + Text(result));
    return result;
  }
  // Takes no number from the counter, so these calls don't shift the handles of later objects.
  void CallVoid(engine::AndroidObject target, std::string_view method, const engine::AndroidArgs& args) override {
    calls.push_back("CallVoid " + Text(target) + "." + std::string(method) + Args(args));
  }
  engine::AndroidObject CallStatic(engine::AndroidClass type, std::string_view method,
                                   const engine::AndroidArgs& args) override {
    const engine::AndroidObject result = Fresh();
    calls.push_back("CallStatic " + Text(type) + "." + std::string(method) + Args(args) + " -> " + Text(result));
    return result;
  }

 private:
  engine::AndroidObject Fresh() { return {++objects_}; }
  std::string Text(engine::AndroidObject object) const { return "#" + std::to_string(object.handle); }
  // Handles count from 1, hence the subtraction; one that was never issued, 0 included, makes at()
  // throw std::out_of_range.
  std::string Text(engine::AndroidClass type) const { return "class:" + classes_.at(type.handle - 1); }
  std::string Args(const engine::AndroidArgs& args) const {
    std::string text = "(";
    for (const engine::AndroidValue& arg : args) {
      // The bracket is already one character, so a longer text means an argument came before.
      if (text.size() > 1) text += ", ";
      if (const auto* number = std::get_if<std::int64_t>(&arg)) text += std::to_string(*number);
      // Quotes tell the string "7" from the number 7: the two together read as (7, "7").
      if (const auto* string = std::get_if<std::string>(&arg)) text += '"' + *string + '"';
      if (const auto* object = std::get_if<engine::AndroidObject>(&arg)) text += Text(*object);
    }
    return text + ")";
  }

  std::vector<std::string> classes_;
  std::uint64_t objects_ = 0;
};

}  // namespace testsupport
