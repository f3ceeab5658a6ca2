#pragma once
// A settings asset loaded by its class's simple name from assets/resources/, with a
// once-per-process OnInitialized.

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

  std::string Nickname() const { return std::string(pattern) + name + std::string(pattern); }

  static void Init() {
    if (IsInitialized) return;
    IsInitialized = true;
    T* asset = instance();
    if (!asset) throw engine::NullReference("no settings asset " + resourceName());
    asset->OnInitialized();
  }

  void OnInitialized() override {
    engine::Log::Info(
        String::color(String::format("{0} Initialized", Nickname()), engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f)));
  }
};

}  // namespace Pelk
