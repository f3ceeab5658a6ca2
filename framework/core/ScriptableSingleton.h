#pragma once
// A settings asset loaded by its class's simple name from assets/resources/, with a
// once-per-process OnInitialized.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/String.h"
#include "framework/core/TypeName.h"

namespace Pelk {

// The non-generic base every settings asset of the framework shares.
class ScriptableSingletonBase : public engine::SettingsAsset {
 public:
  virtual void OnInitialized() = 0;
};

template <class T>
class ScriptableSingleton : public ScriptableSingletonBase {
 public:
  static constexpr std::string_view pattern = "----------";
  static inline std::shared_ptr<T> _instance;
  static inline bool IsInitialized = false;

  static std::string resourceName() { return SimpleName<T>(); }

  // The loaded asset, or nullptr when there is none; a failed load is tried again next time.
  static T* instance() {
    if (!_instance) _instance = engine::Assets::Load<T>(resourceName());
    return _instance.get();
  }

  // The loaded asset; when its file is missing or was refused (said once, in a line naming the
  // file), T::Defaults() stands in from then on, so the game runs on. An asset the game cannot
  // run without hides this with one that throws.
  static T& settings() {
    if (T* asset = instance()) return *asset;
    _instance = T::Defaults();
    return *_instance;
  }

  // The class's own defaults, for a file that is missing or was refused; a missing one is said
  // here, a refused one was said by the loader.
  static std::shared_ptr<T> Defaults() {
    const std::filesystem::path path = engine::Assets::SettingsPath(resourceName());
    std::error_code error;
    if (!std::filesystem::exists(path, error)) engine::Log::Error(path.string() + " is missing: the defaults stand in");
    auto asset = std::make_shared<T>();
    asset->name = resourceName();
    return asset;
  }

  std::string Nickname() const { return std::string(pattern) + name + std::string(pattern); }

  static void Init() {
    if (IsInitialized) return;
    IsInitialized = true;
    T::settings().OnInitialized();
  }

  void OnInitialized() override {
    engine::Log::Info(
        String::color(String::format("{0} Initialized", Nickname()), engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f)));
  }
};

}  // namespace Pelk
