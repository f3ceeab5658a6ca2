#pragma once
// Pools of pre-made scene objects, so short-lived things are shown and hidden rather than made
// and destroyed. The Pool settings asset (assets/resources/Pool.json) lists a template and a size
// per entry; once initialized by the PoolManager it owns the objects, which survive scene loads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetNameJson.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "framework/core/ScriptableSingleton.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk {

// The pool identifiers; an identifier's name is the key of its entry.
enum class PoolList : std::int32_t {
  FloatingEgg = 0,
  DragonBullet = 1,
  DragonImpact = 2,
  DameDisplayer = 3,
  DameNumber = 4
};

std::string_view name(PoolList key);

// One entry of the pool table.
class PoolInfo {
 public:
  std::string key;
  std::int32_t poolAmount = 10;  // objects made in advance
  std::shared_ptr<engine::Template> source;

  // The entry's label in an editor: "Dragon Bullet" for DragonBullet, "" without a key.
  std::string Title() const;
  // The editor's hook when the template is set: an empty key becomes the template's name as a key.
  bool AutoSetName(const std::string& ignored);

  PELK_RECORD_FIELDS(PoolInfo, key, poolAmount, source)
};

class Pool : public ScriptableSingleton<Pool> {
 public:
  std::vector<PoolInfo> initData;
  std::map<std::string, std::int32_t, std::less<>> poolHolder;  // key to entry index, filled by OnInitialized
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> poolList;
  engine::Ref<engine::SceneObject> inst;  // the object made last

  // Takes an idle object of the entry (or makes one when all are in use), activates it, then
  // moves it, so what it does on activation sees its old place.
  static engine::Transform& GetPool(PoolList key, engine::Vec3 position, engine::Quat rotation);
  template <class T>
  static T* GetPool(PoolList key, engine::Vec3 position, engine::Quat rotation) {
    return GetPool(key, position, rotation).sceneObject().template GetComponent<T>();
  }
  // Takes the first idle object of the entry and sets it active or not. When every object is in
  // use, a new one is made and kept in the entry, as its template makes it.
  template <class T>
  static T* GetPool(PoolList key, bool active = true) {
    return Take(key, active).template GetComponent<T>();
  }
  // Deactivates the active objects among the first `amount` positions of the entry; an object
  // that `exclude` protects stays active and lets the scan go one position further.
  template <class T>
  static void CollectPool(PoolList key, std::int32_t amount, const std::function<bool(T*)>& exclude = {}) {
    Collect(key, amount,
            [&](engine::SceneObject& object) { return exclude && exclude(object.template GetComponent<T>()); });
  }
  // Deactivates every pooled object that still exists.
  static void DisableAll();
  static std::string GetKey(const std::string& input);

  // Builds every entry's objects; an entry without a template builds none.
  void OnInitialized() override;

  // Reads initData leniently: a bad value keeps its default, with one line naming the file and
  // the field, and the other entries load.
  friend void from_json(const Json& json, Pool& pool);

 private:
  // The entry's list; throws std::out_of_range naming a key that has no entry.
  std::vector<engine::Ref<engine::SceneObject>>& Entry(PoolList key, std::size_t& index);
  static engine::SceneObject& Take(PoolList key, bool active);
  static void Collect(PoolList key, std::int32_t amount, const std::function<bool(engine::SceneObject&)>& exclude);
  engine::SceneObject& Make(std::size_t index);
};

}  // namespace Pelk
