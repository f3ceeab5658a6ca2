#include "framework/media/Pool.h"

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/core/Objects.h"
#include "framework/core/Int.h"
#include "framework/media/EntryKey.h"
#include "framework/media/PoolEvent.h"

namespace Pelk {

// Entry looks these texts up in poolHolder, so each must match the key of its entry in the
// settings letter for letter. A value outside the enum gives an empty view.
std::string_view name(PoolList key) {
  switch (key) {
    case PoolList::FloatingEgg: return "FloatingEgg";
    case PoolList::DragonBullet: return "DragonBullet";
    case PoolList::DragonImpact: return "DragonImpact";
    case PoolList::DameDisplayer: return "DameDisplayer";
    case PoolList::DameNumber: return "DameNumber";
  }
  return {};
}

std::string PoolInfo::Title() const { return EntryKey::Title(key); }

bool PoolInfo::AutoSetName(const std::string&) {
  if (key.empty() && source) key = Pool::GetKey(source->name);
  return true;
}

std::string Pool::GetKey(const std::string& input) { return EntryKey::From(input); }

void from_json(const Json& json, Pool& pool) {
  RecordJson::RequireObject(json);
  const RecordJson::Lenient lenient(engine::Assets::SettingsPath(Pool::resourceName()).string());
  RecordJson::Read(json, "initData", pool.initData);
  const PoolInfo defaults;
  for (std::size_t i = 0; i < pool.initData.size(); ++i) {
    PoolInfo& entry = pool.initData[i];
    const std::string at = "initData[" + std::to_string(i) + "].";
    // The fallback comes from a fresh PoolInfo, so an amount below 0 goes back to 10.
    lenient.KeepWithin(at + "poolAmount", entry.poolAmount, 0, std::numeric_limits<std::int32_t>::max(),
                       defaults.poolAmount);
    // A template named but not found has been reported by the read.
    const Json& given = json.at("initData").at(i);
    // A missing source and an explicit null both read as null here, so one test covers them.
    if (!entry.source && given.value("source", Json()).is_null())
      lenient.Report(at + "source", "an entry needs a template");
  }
}

void Pool::OnInitialized() {
  ScriptableSingleton<Pool>::OnInitialized();
  for (std::size_t i = 0; i < initData.size(); ++i) {
    const PoolInfo& entry = initData[i];
    // emplace leaves an existing key alone and reports false. The earlier entry keeps the key,
    // while this entry and those after it get no list.
    if (!poolHolder.emplace(entry.key, static_cast<std::int32_t>(i)).second) {
      engine::Log::Error("Pool: the key '" + entry.key + "' is listed twice; entries from " + std::to_string(i) +
                         " on are not built");
      return;
    }
    // Added even without a template, so that poolList[i] keeps belonging to initData[i].
    poolList.emplace_back();
    if (!entry.source) continue;
    for (std::int32_t n = 0; n < entry.poolAmount; ++n) {
      engine::SceneObject& made = Make(i);
      // Added while the copy is active, it registers as running, then leaves on deactivation and
      // is gathered under the manager.
      made.AddComponent<PoolEvent>();
      made.SetActive(false);
    }
  }
}

engine::SceneObject& Pool::Make(std::size_t index) {
  const PoolInfo& entry = initData.at(index);
  if (!entry.source) throw engine::NullReference("pool entry '" + entry.key + "' has no template");
  engine::SceneObject& made = engine::Spawn(*entry.source);
  inst = made;
  poolList.at(index).push_back(made);
  engine::KeepAcrossScenes(made);
  return made;
}

std::vector<engine::Ref<engine::SceneObject>>& Pool::Entry(PoolList key, std::size_t& index) {
  const auto found = poolHolder.find(Pelk::name(key));
  if (found == poolHolder.end())
    throw std::out_of_range("the pool has no entry keyed '" + std::string(Pelk::name(key)) + "'");
  index = static_cast<std::size_t>(found->second);
  return poolList.at(index);
}

engine::SceneObject& Pool::Take(PoolList key, bool active) {
  Pool& pool = settings();
  std::size_t index = 0;
  for (const engine::Ref<engine::SceneObject>& object : pool.Entry(key, index))
    if (object && !object->activeSelf()) {
      object->SetActive(active);
      return *object;
    }
  // No PoolEvent is added to an object made here, unlike in OnInitialized, but it joins poolList,
  // so DisableAll and later calls of Take find it.
  return pool.Make(index);
}

engine::Transform& Pool::GetPool(PoolList key, engine::Vec3 position, engine::Quat rotation) {
  engine::Transform& taken = Take(key, true).transform();
  taken.SetPositionAndRotation(position, rotation);
  return taken;
}

void Pool::Collect(PoolList key, std::int32_t amount, const std::function<bool(engine::SceneObject&)>& exclude) {
  std::size_t index = 0;
  auto& objects = settings().Entry(key, index);
  const int size = static_cast<int>(objects.size());
  // A negative amount stays negative and the loop does not run. With amount 2 and five active
  // objects, protecting the first raises limit to 3, so positions 1 and 2 are deactivated. Idle
  // and destroyed objects use up a position too.
  int limit = Int::clamp(amount, std::numeric_limits<int>::lowest(), size);
  for (int i = 0; i < limit; ++i) {
    const engine::Ref<engine::SceneObject>& object = objects[static_cast<std::size_t>(i)];
    if (!object || !object->activeSelf()) continue;
    if (exclude(*object))
      limit = Int::clamp(limit + 1, std::numeric_limits<int>::lowest(), size);
    else
      object->SetActive(false);
  }
}

void Pool::DisableAll() {
  for (const auto& objects : settings().poolList)
    for (const engine::Ref<engine::SceneObject>& object : objects)
      if (object) object->SetActive(false);
}

}  // namespace Pelk
