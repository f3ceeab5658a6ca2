#pragma once
// Settings files refer to a named asset (a clip, a mixer group, a template) by its registered
// name; null or "" is none, and an unknown name is an error that names the field. Written for
// both nlohmann JSON types, since settings are read through either.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace engine {

template <class BasicJson, class T>
void WriteAssetName(BasicJson& json, const std::shared_ptr<T>& asset) {
  json = asset ? BasicJson(asset->name) : BasicJson();
}

template <class BasicJson, class T>
void ReadAssetName(const BasicJson& json, std::shared_ptr<T>& asset, std::string_view kind) {
  asset = nullptr;
  if (json.is_null()) return;
  const auto name = json.template get<std::string>();
  if (name.empty()) return;
  asset = Assets::Get<T>(name);
  if (!asset) throw BasicJson::other_error::create(501, "no " + std::string(kind) + " named '" + name + "'", &json);
}

template <class BasicJson>
void to_json(BasicJson& json, const std::shared_ptr<Template>& source) {
  WriteAssetName(json, source);
}
template <class BasicJson>
void from_json(const BasicJson& json, std::shared_ptr<Template>& source) {
  ReadAssetName(json, source, "template");
}

}  // namespace engine
